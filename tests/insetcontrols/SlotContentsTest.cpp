#include <QDir>
#include <set>
#include <tuple>

#include "ShellProbe.h"
#include "SlotFixture.h"
#include "dialog/Dialog.h"
#include "insetcontrols/SlotContents.h"
#include "insets/Insets.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {
namespace {

using insetcontrols::AllSlots;
using insetcontrols::FindSlot;

// Every frame of the menu catalogue that can be pinned has the slot entry
// of its page and slot, showing the same caption, and no entry stands for
// a frame that does not exist.
TEST(SlotContents, HoldsOneEntryForEveryFrameThatCanBePinned) {
  std::set<std::tuple<int, int, int>> frames;
  for (const dialog::MenuPage& page : dialog::AllPages())
    for (const dialog::MenuFrame& frame : page.frames) {
      if (frame.slot == 0) continue;
      frames.insert({page.section, page.page, frame.slot});
      const auto* entry = FindSlot(page.section, page.page, frame.slot);
      ASSERT_NE(entry, nullptr) << page.section << "." << page.page << " slot " << frame.slot;
      EXPECT_STREQ(entry->frame, frame.slotCaption) << page.section << "." << page.page << " slot " << frame.slot;
    }
  EXPECT_EQ(AllSlots().size(), 51u);
  EXPECT_EQ(frames.size(), AllSlots().size());
}

TEST(SlotContents, AllowsNoTwoSlotsOfAPageToShareTheirFirstRow) {
  // A click tells the unfolded slot of an inset by its row 1.
  for (const auto& a : AllSlots())
    for (const auto& b : AllSlots()) {
      if (&a == &b || a.section != b.section || a.page != b.page) continue;
      if (a.fold != insetcontrols::Fold::Exact || b.fold != insetcontrols::Fold::Exact) continue;
      if (a.rows[0].value != insetcontrols::Value::None || a.rows[0].when != dialog::Setting::None) continue;
      if (QString::fromUtf8(a.rows[0].text).isEmpty()) continue;
      EXPECT_STRNE(a.rows[0].text, b.rows[0].text) << a.section << "." << a.page << " " << a.slot << "/" << b.slot;
    }
}

// After a log-in each inset unfolds the frames of the page it has loaded.
class LogInSlots : public SlotFixture {
 protected:
  void LogInWithSavedLayout() {
    Form1& f = F();
    f.shell.UserName = QStringLiteral("Anna");
    ShellProbe::SetAuthenticated(f.shell, true);
    ASSERT_TRUE(QDir().mkpath(ShellProbe::UserFolder(f.shell)));
    f.dialog.SectionPage = {0, 3, 1, 2, 1, 3, 2};  // pages 5.3 and 6.2 do not exist
    for (int i = 0; i < 96; ++i) f.panel.PinnedFrameFlags.at(i) = false;
    f.panel.PinnedFrameFlags(1, 3, 3) = true;  // "Информационная вставка", slot 2 of page 1.3
    ShellProbe::PutUserInformation(f.shell);
    // The run before the log-in: the start pages, slot 1 of section 1 unfolded.
    f.dialog.SectionPage = {0, 1, 1, 2, 1, 1, 1};
    for (int frame = 1; frame <= 4; ++frame) f.panel.PinnedFrameFlags(1, 1, frame) = true;
    input->Click(f.Label38);
    ASSERT_TRUE(f.Label42.Visible());
    ShellProbe::GetUserInformation(f.shell);
  }
};

TEST_F(LogInSlots, ASlotUnfoldsTheRowsOfTheLoadedPage) {
  LogInWithSavedLayout();
  ASSERT_EQ(F().dialog.SectionPage[1], 3);
  EXPECT_FALSE(F().Label38.Visible());
  ASSERT_TRUE(F().Label39.Visible());
  EXPECT_EQ(F().Label39.Caption(), T("Информационная вставка"));
  input->Click(F().Label39);
  EXPECT_FALSE(F().Picture16.Visible()) << "not the slide preview of page 1.1";
  EXPECT_EQ(ShownRows(1), (QStringList{T("Изменить цвет фона"), T("Подсветка главных пунктов"), T("Изменить цвет букв"),
                                       T("Выбрать шрифт пунктов")}));
  EXPECT_EQ(F().insets.LastOpenedSlot, 132);
}

TEST_F(LogInSlots, SectionsFiveAndSixKeepTheirOnePage) {
  LogInWithSavedLayout();
  EXPECT_EQ(F().dialog.SectionPage[5], 1);
  EXPECT_EQ(F().dialog.SectionPage[6], 1);
  OnPage(5, 1, {1});
  input->Click(F().Label103);
  EXPECT_EQ(ShownRows(5), QStringList{T("Ввести имя пользователя")});
}

}  // namespace
}  // namespace insetcontrolstest
