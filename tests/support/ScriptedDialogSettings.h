#pragma once
// Where Qt's dialogs would keep their settings, as the program names it: the
// folders named, in order, kept for the test to look at.

#include <QStringList>

#include "platform/DialogSettingsPlace.h"

namespace support {

class ScriptedDialogSettings : public platform::DialogSettingsPlace {
 public:
  void KeepIn(const QString& folder) override { folders.append(folder); }

  QStringList folders;
};

}  // namespace support
