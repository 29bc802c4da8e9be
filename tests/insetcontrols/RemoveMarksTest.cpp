// The remove marks beside the slot labels: a click unpins the frame the slot
// holds on the page the inset shows, the slot goes with the inset's
// collapse, the pin stays cleared through page changes and is saved at the
// end of work.

#include <QDir>
#include <vector>

#include "InsetsProbe.h"
#include "OpenDialog.h"
#include "ShellProbe.h"
#include "SlotFixture.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "reading/Reading.h"
#include "shell/SettingsRecords.h"
#include "shell/Shell.h"
#include "storage/FileTable.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {
namespace {

class RemoveMarks : public SlotFixture {
 protected:
  forms::Label& Mark(int section, int slot) { return *Sec(section).removeMarks[slot - 1]; }

  void OpenOn(int section, int page) { support::OpenDialogOn(F(), section, page); }

  // The flag the user's settings file holds for a frame.
  storage::Variant SavedPin(int section, int page, int frame) {
    storage::FileTable files;
    files.Open(1, ShellProbe::SettingsPath(F().shell), storage::OpenMode::Random, {.recordLength = 128});
    const storage::Variant value = files.Get(1, shell::PinnedFrameRecord(section, page, frame));
    files.Close(1);
    return value;
  }
};

// A mark, the frame its slot holds on that page, and the other frames
// pinned on the page, whose pins and slots stay.
struct MarkCase {
  const char* name;
  int section, page, slot, frame;
  std::vector<int> others;  // frames of the page left pinned
};
// A failing case names its row.
void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << c.name << " (page " << c.section << "." << c.page << ", slot " << c.slot << ")";
}

const MarkCase kMarks[] = {
    {"Label72_Background", 1, 1, 1, 1, {3, 4, 2}}, {"Label74_HoverOptions", 1, 3, 3, 2, {1, 3}},
    {"Label82_ErrorTracking", 2, 2, 2, 3, {1}},    {"Label79_MainModes", 3, 1, 1, 3, {2}},
    {"Label76_OtherData", 3, 3, 4, 4, {1, 3, 2}},  {"Label86_Discussion", 4, 1, 3, 2, {1, 3}},
    {"Label93_UserActions", 5, 1, 3, 2, {1}},      {"Label113_Report", 6, 1, 2, 3, {1, 2}},
    {"Label114_UserActions", 6, 1, 3, 2, {1, 3}},
};

class EachMark : public RemoveMarks, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(EachMark, UnpinsItsFrameAndTheInsetCollapses) {
  const MarkCase& c = GetParam();
  Form1& f = F();
  if (c.section == 3 && c.page == 3) f.reading.ReadingMode = 3;  // "Остальные данные" shows in mode 3 only
  std::vector<int> pinned = c.others;
  pinned.push_back(c.frame);
  for (int frame = 1; frame <= 4; ++frame) f.panel.PinnedFrameFlags(c.section, c.page, frame) = false;
  for (int frame : pinned) f.panel.PinnedFrameFlags(c.section, c.page, frame) = true;
  OnPage(c.section, c.page, pinned);
  const int slotsBefore = f.insets.VisibleSlotCount(c.section);
  ASSERT_EQ(slotsBefore, static_cast<int>(pinned.size()));
  ASSERT_TRUE(Slot(c.section, c.slot).Visible());
  ASSERT_TRUE(Mark(c.section, c.slot).Visible());
  const double nextHeaderBefore = c.section < 6 ? Sec(c.section + 1).header->Top() : 0;

  input->Click(Mark(c.section, c.slot));

  EXPECT_TRUE(Logged((Mark(c.section, c.slot).Name().toUpper() + QStringLiteral("\tCLICK")).toUtf8().constData()));
  EXPECT_FALSE(Slot(c.section, c.slot).Visible());
  EXPECT_FALSE(Mark(c.section, c.slot).Visible());
  EXPECT_FALSE(f.panel.PinnedFrameFlags(c.section, c.page, c.frame));
  for (int frame : c.others) EXPECT_TRUE(f.panel.PinnedFrameFlags(c.section, c.page, frame)) << "frame " << frame;
  EXPECT_EQ(f.insets.VisibleSlotCount(c.section), slotsBefore - 1);
  EXPECT_TRUE(Folded(c.section));
  EXPECT_TRUE(Sec(c.section).inset->Visible());
  // The remaining slots stand from the top without a gap, each with its mark.
  double top = 120;
  for (int k = 1; k <= 4; ++k) {
    if (!Slot(c.section, k).Visible()) continue;
    EXPECT_EQ(Slot(c.section, k).Top(), top) << "slot " << k;
    EXPECT_TRUE(Mark(c.section, k).Visible()) << "slot " << k;
    top += 480;
  }
  if (c.section <= 4) {
    EXPECT_NEAR(Sec(c.section + 1).header->Top(), nextHeaderBefore - f.insets.InsetSlotHeight(), 1)
        << "the sections below moved up by the slot's room";
  }
  EXPECT_EQ(f.insets.InsetClosedHeight[c.section], static_cast<int>(Sec(c.section).inset->Height()));
}

INSTANTIATE_TEST_SUITE_P(RemoveMarks, EachMark, ::testing::ValuesIn(kMarks),
                         [](const auto& c) { return std::string(c.param.name); });

// The last slot of an inset goes with its inset: the next header comes up
// right under this one.
TEST_F(RemoveMarks, RemovingTheOnlySlotHidesTheInset) {
  Form1& f = F();
  OnPage(4, 3, {1});
  ASSERT_TRUE(f.Label64.Visible());
  input->Click(f.Label84);
  EXPECT_FALSE(f.panel.PinnedFrameFlags(4, 3, 1));
  EXPECT_FALSE(Sec(4).inset->Visible());
  // Within the last step of the collapse.
  EXPECT_NEAR(Sec(5).header->Top(), Sec(4).header->Top() + 480, InsetsProbe::CollapseStep(f.insets));
}

// Removing a slot while another slot of the inset is unfolded folds that
// one too; it unfolds again at a click. The removed slot is forgotten as the
// slot opened last and in the history of opened slots.
TEST_F(RemoveMarks, ASlotUnfoldedBesideOrTheRemovedOneItselfIsFolded) {
  Form1& f = F();
  OnPage(1, 1, {1, 3, 4, 2});
  input->Click(f.Label41);  // slot 4 unfolded: code 114
  input->Click(f.Label38);  // slot 1 unfolded: code 111, 114 goes into the history
  ASSERT_TRUE(f.Label42.Visible());
  ASSERT_EQ(f.insets.LastOpenedSlot, 111);
  ASSERT_EQ(f.insets.OpenedSlotHistory[5], 114);

  input->Click(f.Label75);  // the mark of slot 4, whose rows are folded
  EXPECT_TRUE(Folded(1));
  EXPECT_EQ(f.insets.OpenedSlotHistory[5], 0) << "the removed slot is no opened slot any more";
  EXPECT_EQ(f.insets.LastOpenedSlot, 111);

  input->Click(f.Label38);
  EXPECT_EQ(ShownRows(1).size(), 4);
  input->Click(f.Label72);  // the mark of the unfolded slot itself
  EXPECT_TRUE(Folded(1));
  EXPECT_EQ(f.insets.LastOpenedSlot, 0);
  for (int entry : f.insets.OpenedSlotHistory) EXPECT_NE(entry, 111);
}

// A mark clicked while a slot of its inset unfolds would collapse the inset
// under the unfold's own passes: it is only logged, and the unfold ends as
// if it had not come.
TEST_F(RemoveMarks, AClickDuringAnUnfoldIsOnlyLogged) {
  Form1& f = F();
  OnPage(1, 1, {1, 3, 4, 2});
  bool clicked = false;
  OnceDuringPasses([&] { return f.insets.AnimationRunning() && f.Picture11.Visible(); },
                   [&] {
                     clicked = true;
                     input->Click(f.Label74);
                   });
  input->Click(f.Label38);
  ASSERT_TRUE(clicked);
  EXPECT_TRUE(Logged("LABEL74\tCLICK"));
  EXPECT_TRUE(f.Label40.Visible());
  EXPECT_TRUE(f.panel.PinnedFrameFlags(1, 1, 4));
  EXPECT_EQ(ShownRows(1).size(), 4);
  EXPECT_TRUE(GrownBy(1, 1755));
  EXPECT_FALSE(f.insets.AnimationRunning());
}

// A removed frame does not come back when its page is shown again, and the
// cleared pin is what the end of work saves.
TEST_F(RemoveMarks, TheSlotStaysAwayAfterAPageChangeAndIsSavedUnpinned) {
  Form1& f = F();
  f.shell.UserName = QStringLiteral("Anna");
  ShellProbe::SetAuthenticated(f.shell, true);
  ASSERT_TRUE(QDir().mkpath(ShellProbe::UserFolder(f.shell)));
  OnPage(3, 1, {3, 2});
  ASSERT_EQ(f.Label31.Caption(), T("Основные режимы"));
  input->Click(f.Label79);
  f.panel.OpenSectionOnPage(3, 2);
  f.panel.OpenSectionOnPage(3, 1);
  EXPECT_FALSE(f.Label31.Visible());
  EXPECT_EQ(f.Label35.Caption(), T("Специальные режимы"));

  f.shell.EndWork();  // the end of work
  EXPECT_EQ(processEnds, 1);
  EXPECT_EQ(SavedPin(3, 1, 3), storage::Variant::Integer(0));
  EXPECT_EQ(SavedPin(3, 1, 2), storage::Variant::Integer(1));
}

// The tilt group is pinned per reading mode: its mark clears the pin of the
// mode read in, so that the next mode change does not bring the slot back,
// and leaves the other modes' pins.
TEST_F(RemoveMarks, TheTiltGroupGoesForTheCurrentModeOnly) {
  Form1& f = F();
  // Mode 1 reads tilted, so choosing it again keeps the tilt group shown.
  f.reading.TiltedTextByMode[1] = 1;
  f.reading.TiltedText = true;
  OpenOn(3, 1);
  ASSERT_EQ(f.reading.ReadingMode, 1);
  f.reading.PinnedTiltFrameByMode[2] = true;
  input->Drag(f.Frame1, QPointF(60, 60), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
  ASSERT_TRUE(f.Label36.Visible());
  ASSERT_EQ(f.Label36.Caption(), T("Настройка угла наклона"));
  ASSERT_TRUE(f.reading.PinnedTiltFrameByMode[1]);

  input->Click(f.Label77);
  EXPECT_FALSE(f.Label36.Visible());
  EXPECT_FALSE(f.panel.PinnedFrameFlags(3, 1, 1));
  EXPECT_FALSE(f.reading.PinnedTiltFrameByMode[1]);
  EXPECT_TRUE(f.reading.PinnedTiltFrameByMode[2]);

  input->Click(f.Label16);  // "Обычный текст": the mode chosen again
  ASSERT_EQ(f.reading.ReadingMode, 1);
  ASSERT_TRUE(f.reading.TiltedText);
  EXPECT_FALSE(f.Label36.Visible()) << "the removed tilt slot came back with the mode";
  EXPECT_FALSE(f.panel.PinnedFrameFlags(3, 1, 1));
}

// After a log-in the inset shows the loaded page, and its marks clear that
// page's pins, never the pins of the page shown before.
TEST_F(RemoveMarks, AfterALogInAMarkClearsThePinOfTheLoadedPage) {
  Form1& f = F();
  f.shell.UserName = QStringLiteral("Anna");
  ShellProbe::SetAuthenticated(f.shell, true);
  ASSERT_TRUE(QDir().mkpath(ShellProbe::UserFolder(f.shell)));
  f.dialog.SectionPage = {0, 1, 1, 2, 1, 1, 1};
  for (int i = 0; i < taskpanel::PinnedFrames::Count; ++i) f.panel.PinnedFrameFlags.at(i) = false;
  f.panel.PinnedFrameFlags(3, 1, 3) = true;  // "Основные режимы", slot 1 of page 3.1
  f.panel.PinnedFrameFlags(3, 2, 1) = true;  // "Выбор текста для чтения", slot 1 of page 3.2
  f.panel.PinnedFrameFlags(3, 2, 3) = true;
  ShellProbe::PutUserInformation(f.shell);
  // The run before the log-in shows page 3.1.
  OnPage(3, 1, {3});
  f.panel.PinnedFrameFlags(3, 2, 1) = false;
  f.panel.PinnedFrameFlags(3, 2, 3) = false;
  f.dialog.SectionPage[3] = 1;

  ShellProbe::GetUserInformation(f.shell);
  ASSERT_EQ(f.dialog.SectionPage[3], 2);
  ASSERT_EQ(f.Label31.Caption(), T("Выбор текста для чтения"));
  input->Click(f.Label79);
  EXPECT_FALSE(f.panel.PinnedFrameFlags(3, 2, 1));
  EXPECT_TRUE(f.panel.PinnedFrameFlags(3, 1, 3)) << "another page's pin was cleared";
  EXPECT_TRUE(f.panel.PinnedFrameFlags(3, 2, 3));
  EXPECT_TRUE(f.Label35.Visible());
}

}  // namespace
}  // namespace insetcontrolstest
