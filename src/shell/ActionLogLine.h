#pragma once
// One line of the action log: TAB, the second of the minute, TAB, the
// control's name in capitals, one or two TABs, the event word.

#include <QString>

namespace shell {

QString ActionLogLine(int second, const QString& controlName, bool twoTabs, const QString& eventWord);

// The tab rule of the common drop routines: one TAB when the target's name
// begins with "PICTURE" or "FRAME" or is "LABEL" and exactly two digits.
bool DropTargetTakesOneTab(const QString& targetName);

}  // namespace shell
