// The dialog's behaviour options: each click moves the setting on and both
// copies of the item show the new state.

#include <functional>
#include <vector>

#include "StartedWindow.h"
#include "dialog/Dialog.h"

namespace dialogtest {
namespace {

// Runs the registered handlers of four options by name and compares a field of the dialog with the
// captions of two labels, the page's item and its row. Two of the tests walk the Options table,
// and the others check the start captions and the grip's drag mode. ClickHeader comes first
// wherever captions are read, because it builds the page that fills the item labels. The table
// counts its steps from the window's start values, so changing a start value shifts the expected
// results.
class DialogOptions : public support::StartedWindow {};

struct Option {
  const char* handler;
  const char* item;
  const char* row;
  // A function rather than a stored value, so the field is read afresh after each run. The yes/no
  // options are cast to int to share one table with DropSpeed, which has more than two values.
  std::function<int(const dialog::Dialog&)> setting;
  // The setting and its caption after each click, from the start state.
  std::vector<std::pair<int, const char*>> steps;
};

// The last step of each entry is the start state again, so a full pass leaves the settings as they
// were. Most entries need two runs for this; DropSpeed needs three, going from 2 to 1, then 4,
// then back to 2.
const Option Options[] = {
    {"OpenMenu1207SMN1",
     "Label7",
     "Label60",
     [](const dialog::Dialog& d) { return int(d.SupMenuHideOnReading); },
     {{1, "Скрывать во время чтения"}, {0, "Не скрывать во время чтения"}}},
    {"OpenMenu1208SMN1",
     "Label8",
     "Label61",
     [](const dialog::Dialog& d) { return int(d.SupMenuMoveLocked); },
     {{0, "Перемещение разрешено"}, {1, "Перемещение запрещено"}}},
    {"OpenMenu1209SMN1",
     "Label9",
     "Label62",
     [](const dialog::Dialog& d) { return int(d.SupMenuPausesReading); },
     {{0, "Не останавливать чтение"}, {1, "Приостанавливать чтение"}}},
    {"OpenMenu1210SMN1",
     "Label10",
     "Label63",
     [](const dialog::Dialog& d) { return d.DropSpeed; },
     {{1, "Быстрое выпадение"}, {4, "Медленное выпадение"}, {2, "Нормальное выпадение"}}},
};

TEST_F(DialogOptions, PageTwoOneShowsTheStartStates) {
  ClickHeader(2);
  EXPECT_EQ(F().Label7.Caption(), QStringLiteral("Не скрывать во время чтения"));
  EXPECT_EQ(F().Label8.Caption(), QStringLiteral("Перемещение запрещено"));
  EXPECT_EQ(F().Label9.Caption(), QStringLiteral("Приостанавливать чтение"));
  EXPECT_EQ(F().Label10.Caption(), QStringLiteral("Нормальное выпадение"));
}

TEST_F(DialogOptions, EachClickMovesTheSettingOnAndCaptionsBothCopies) {
  ClickHeader(2);
  for (const Option& o : Options) {
    auto& item = F().Get<forms::Label>(QString::fromLatin1(o.item));
    auto& row = F().Get<forms::Label>(QString::fromLatin1(o.row));
    // The row stands for the item while the group's slot is open.
    row.SetCaption(item.Caption());
    for (const auto& [value, caption] : o.steps) {
      // Run returns false for a name nobody registered. The assertion stops the test there, before
      // unchanged captions are compared.
      ASSERT_TRUE(F().dialog.handlers.Run(QString::fromLatin1(o.handler)));
      EXPECT_EQ(o.setting(F().dialog), value) << o.handler;
      EXPECT_EQ(item.Caption(), QString::fromUtf8(caption)) << o.handler;
      EXPECT_EQ(row.Caption(), QString::fromUtf8(caption)) << o.handler;
    }
  }
}

TEST_F(DialogOptions, OnAnotherPageOnlyTheRowFollowsAndARowOfAnotherItemStaysAsItIs) {
  ClickHeader(3);
  for (const Option& o : Options) {
    auto& item = F().Get<forms::Label>(QString::fromLatin1(o.item));
    auto& row = F().Get<forms::Label>(QString::fromLatin1(o.row));
    // The label objects are shared between pages, so here the item carries another page's text. It
    // is kept to show that the run changes the setting without touching that text.
    const QString pageCaption = item.Caption();
    row.SetCaption(QStringLiteral("Другой пункт"));
    // One step per option is enough, and it leaves each setting away from its start: DropSpeed,
    // for example, stays at 1.
    const auto& [value, caption] = o.steps.front();
    ASSERT_TRUE(F().dialog.handlers.Run(QString::fromLatin1(o.handler)));
    EXPECT_EQ(o.setting(F().dialog), value) << o.handler;
    EXPECT_EQ(item.Caption(), pageCaption) << o.handler << ": page 3.2's item stays";
    EXPECT_EQ(row.Caption(), QStringLiteral("Другой пункт")) << o.handler;
    (void)caption;
  }
  // Page 2.1 built again shows the settings.
  ClickHeader(2);
  // The runs did not write these captions, so they can only come from the settings when the page
  // is built.
  EXPECT_EQ(F().Label7.Caption(), QStringLiteral("Скрывать во время чтения"));
  EXPECT_EQ(F().Label8.Caption(), QStringLiteral("Перемещение разрешено"));
  EXPECT_EQ(F().Label9.Caption(), QStringLiteral("Не останавливать чтение"));
  EXPECT_EQ(F().Label10.Caption(), QStringLiteral("Быстрое выпадение"));
}

TEST_F(DialogOptions, TheGripDragsOnlyWhileMovingIsAllowed) {
  // Moving is locked at the start, so the grip begins with manual drag. The first run takes
  // SupMenuMoveLocked from 1 to 0 and the grip turns automatic; the second locks it again.
  EXPECT_EQ(F().Label49.DragMode(), forms::DragManual);
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));
  EXPECT_EQ(F().Label49.DragMode(), forms::DragAutomatic);
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));
  EXPECT_EQ(F().Label49.DragMode(), forms::DragManual);
}

}  // namespace
}  // namespace dialogtest
