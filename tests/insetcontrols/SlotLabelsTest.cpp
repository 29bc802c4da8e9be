/*
 * Clicks slot labels in the started window and checks that rows or the slide preview unfold under
 * the clicked slot, that the inset and the sections below make room, and that folding undoes it.
 * One table drives an unfold and a fold per entry, applying the entry's settings once the page is
 * up and before the click. The single tests cover moving between slots, clicks that arrive during
 * an animation, a panel short of room and the show's timers. Unless they call OnPage, they work on
 * the sections as start-up leaves them.
 */
#include <functional>
#include <memory>
#include <vector>

#include "ShellProbe.h"
#include "SlotFixture.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {
namespace {

// A slot of each section, on its page, after the settings its captions
// read were set: the rows a click unfolds and the room they take.
struct UnfoldCase {
  // Becomes part of the GoogleTest name, so it has to be unique and made of letters and digits
  // without spaces.
  const char* name;
  int section, page, slot;
  // May be empty; the test checks that before calling it.
  std::function<void(Form1&)> settings;
  std::vector<const char*> rows;
  // A lower bound in twips, because the inset grows in whole steps and may overshoot. It follows
  // the number of rows: 505 for one, 915 for two, 1755 for four.
  int extra;
};
// A failing case names its row.
void PrintTo(const UnfoldCase& c, std::ostream* os) {
  *os << c.name << " (page " << c.section << "." << c.page << ", slot " << c.slot << ")";
}

const UnfoldCase kUnfolds[] = {
    {"BackgroundLayouts",
     1,
     1,
     1,
     {},
     {"Растянуть на весь экран", "Замостить весь экран", "Расположить по центру", "Установить вручную"},
     1755},
    {"WallpaperRemoved",
     1,
     1,
     4,
     [](Form1& f) { f.appearance.WallpaperRemoved = true; },
     {"Цвет фона программы", "Выбрать указатель мыши", "Вернуть фоновые обои", "Указатель по - умолчанию"},
     1755},
    {"InsetHoverOptions",
     1,
     3,
     3,
     [](Form1& f) { f.dialog.InsetHoverBold = true; },
     {"Подчёркивать", "Не подсвечивать", "Выделять", "Не наклонять"},
     1755},
    {"PanelOptions",
     2,
     1,
     2,
     [](Form1& f) { f.panel.InsetHeightWatchOff = true; },
     {"Не следить за общей высотой", "Панель находится слева"},
     915},
    {"PasswordRows",
     2,
     2,
     1,
     [](Form1& f) { f.shell.EntryPasswordSet = true; },
     {"Убрать пароль", "Не запрашивать пароль"},
     915},
    {"ReadingControl", 3, 2, 2, {}, {"Открыть читаемый файл", "Возобновить чтение"}, 915},
    {"DelayNumber", 3, 3, 2, [](Form1& f) { f.HScroll3.SetValue(1234); }, {"Время задержки - 1234"}, 505},
    {"StatisticsBeforeAnyText", 3, 4, 1, {}, {"Текстовый файл не выбран"}, 505},
    {"StatisticsWithALongFileName",
     3,
     4,
     3,
     [](Form1& f) {
       f.reading.FileEverOpened = true;
       f.reading.TextLength = storage::Variant::String(T("12 КБ"));
       // Too long for the row: the caption keeps the first five letters and adds " ...", which
       // gives "Путеш ...".
       f.reading.TextDisplayName = T("Путешествие на запад");
     },
     {"Файл - размер  >  12 КБ", "Файл - имя  >  Путеш ..."},
     915},
    {"ReadTime",
     3,
     4,
     2,
     [](Form1& f) {
       // With no text opened, slot 2 shows the single line "Текстовый файл не выбран" in place of
       // the two times.
       f.reading.FileEverOpened = true;
       f.reading.TextReadMinutes = 3;
       f.reading.TextReadSeconds = 7;
       // Only the minutes of the total are set; the row still prints the seconds, as "12 м 0 с".
       f.reading.TotalReadMinutes = 12;
     },
     {"Время в тексте  >  3 м 7 с", "Время всего  >  12 м 0 с"},
     915},
    {"AboutTheProgram", 4, 1, 2, {}, {"Текущая версия  -  1.0.0.0", "Создана  -  23.08.2005 года"}, 915},
    {"NumberedFrame", 4, 4, 3, {}, {"3"}, 505},
    {"LogIn", 5, 1, 1, {}, {"Ввести имя пользователя"}, 505},
    {"ErrorReport",
     6,
     1,
     3,
     [](Form1& f) { f.shell.ErrorReportSent = true; },
     {"Отослать этот отчёт автору", "Убрать диалог об ошибках"},
     915},
    {"FailureDate",
     6,
     1,
     1,
     [](Form1& f) {
       // The three parts are joined as they stand, so the month brings its own dots: "5" + ".03."
       // + "2026 года".
       f.shell.FailureDay = T("5");
       f.shell.FailureMonth = T(".03.");
       f.shell.FailureYear = T("2026 года");
     },
     {"5.03.2026 года"},
     505},
};

class SlotUnfold : public SlotFixture, public ::testing::WithParamInterface<UnfoldCase> {};

TEST_P(SlotUnfold, AClickUnfoldsTheFramesRowsUnderItsSlotAndASecondFoldsThem) {
  const UnfoldCase& c = GetParam();
  // The frame and the one above it, so that the rows stand between slots.
  const dialog::MenuPage* page = dialog::FindPage(c.section, c.page);
  ASSERT_NE(page, nullptr);
  std::initializer_list<int> all{1, 2, 3, 4};
  OnPage(c.section, c.page, all);
  // Applied after the page is up, so the expected captions can only come out right if the click
  // itself reads the settings.
  if (c.settings) c.settings(F());
  auto& slot = Slot(c.section, c.slot);
  ASSERT_TRUE(slot.Visible());
  const double closed = Sec(c.section).inset->Height();
  // Section 6 has no header after it, so 0 merely fills the variable; the comparisons below run
  // for sections 1 to 4.
  const double nextHeader = c.section < 6 ? Sec(c.section + 1).header->Top() : 0;

  input->Click(slot);
  QStringList expected;
  for (const char* row : c.rows) expected << T(row);
  EXPECT_EQ(ShownRows(c.section), expected);
  // 480 is the distance from one slot to the next, so row 1 takes the place where the next visible
  // slot stood: a slot at 120 puts it at 600.
  EXPECT_EQ(Row(c.section, 1).Top(), slot.Top() + 480) << "row 1 stands right under its slot";
  EXPECT_TRUE(Sec(c.section).inset->Visible());
  EXPECT_GE(Sec(c.section).inset->Height(), closed + c.extra);
  if (c.section < 5) {
    // Exact even when the inset overshoots its rows: header and inset have to move by the same
    // steps, or a gap or an overlap would appear between the sections.
    EXPECT_EQ(Sec(c.section + 1).header->Top() - nextHeader, Sec(c.section).inset->Height() - closed)
        << "the sections below slid down with the inset";
  }
  for (int r = 0; r < int(c.rows.size()); ++r) EXPECT_TRUE(Sec(c.section).bullets[r]->Visible()) << r;
  // endsWith makes the click the newest log entry, so an unfold that logged something after it
  // would fail here.
  EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(slot.Name().toUpper() + QStringLiteral("\tCLICK")));
  // Section, page and slot are packed into one decimal number: section 3, page 4, slot 2 is 342.
  EXPECT_EQ(F().insets.LastOpenedSlot, c.section * 100 + c.page * 10 + c.slot);

  input->Click(slot);
  // Folding has no step tolerance: the inset must return to exactly its visible slots times the
  // slot height, and row 1 must lose its caption too.
  EXPECT_TRUE(Folded(c.section));
  EXPECT_EQ(ShownRows(c.section), QStringList());
  EXPECT_TRUE(Sec(c.section).inset->Visible());
  if (c.section < 5) {
    EXPECT_EQ(Sec(c.section + 1).header->Top(), nextHeader);
  }
}

// The lambda replaces the default numeric suffixes with the case names, so a single case can be
// picked by a test filter.
INSTANTIATE_TEST_SUITE_P(EverySection, SlotUnfold, ::testing::ValuesIn(kUnfolds),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SlotFixture, AClickOnAnotherSlotClosesTheUnfoldedOneAndUnfoldsItself) {
  input->Click(F().Label38);
  ASSERT_EQ(ShownRows(1).size(), 4);
  input->Click(F().Label41);
  // The third caption offers removal here because the wallpaper is still in place; the
  // WallpaperRemoved case of the table gets "Вернуть фоновые обои" at the same slot.
  EXPECT_EQ(ShownRows(1), (QStringList{T("Цвет фона программы"), T("Выбрать указатель мыши"), T("Удалить фоновые обои"),
                                       T("Указатель по - умолчанию")}));
  EXPECT_EQ(F().Label42.Top(), F().Label41.Top() + 480);
  EXPECT_EQ(F().Label38.Top(), 120);
  EXPECT_EQ(F().Label39.Top(), 600) << "slot 1 is folded: slot 2 right under it";
  EXPECT_EQ(F().insets.LastOpenedSlot, 114);
  // Entry 5 is the newest: opening 114 pushed the slot opened before it, 111, into the history.
  EXPECT_EQ(F().insets.OpenedSlotHistory[5], 111);
  EXPECT_TRUE(GrownBy(1, 1755));
}

TEST_F(SlotFixture, TheChosenLayoutIsMarkedAmongTheUnfoldedRows) {
  // Choice 3 colours Label44 as the chosen row, while row 1, Label42, keeps the ordinary item
  // colour.
  F().appearance.BackgroundModeChoice = 3;
  input->Click(F().Label38);
  EXPECT_EQ(F().Label44.ForeColor(), static_cast<forms::Colour>(F().dialog.InsetHighlightColor.AsLong()));
  EXPECT_EQ(F().Label42.ForeColor(), static_cast<forms::Colour>(F().dialog.InsetItemForeColor.AsLong()));
}

TEST_F(SlotFixture, StatisticsSlotsShareTheirFoldTextBeforeAnyTextWasOpened) {
  OnPage(3, 4, {1, 2, 3});
  input->Click(F().Label31);
  ASSERT_EQ(ShownRows(3), QStringList{T("Текстовый файл не выбран")});
  // A click folds when the captions it would show equal those already unfolded, whichever slot
  // they belong to. Slots 1 and 2 both give "Текстовый файл не выбран" here, so slot 2 needs a
  // second click to unfold.
  input->Click(F().Label35);
  EXPECT_TRUE(Folded(3)) << "slot 2 reads as the unfolded one: the click folds";
  input->Click(F().Label35);
  EXPECT_EQ(ShownRows(3), QStringList{T("Текстовый файл не выбран")});
  EXPECT_EQ(F().Label20.Top(), F().Label35.Top() + 480);
}

TEST_F(SlotFixture, AChangedSettingUnfoldsTheSlotAgainWithItsNewCaptions) {
  OnPage(2, 2, {1, 2});
  input->Click(F().Label56);
  ASSERT_EQ(ShownRows(2).value(0), T("Установить пароль"));
  // Changes the captions between two clicks on one slot. The new text no longer matches the
  // unfolded rows, so the second click counts as an unfold and not as a fold.
  F().shell.EntryPasswordSet = true;
  input->Click(F().Label56);
  EXPECT_EQ(ShownRows(2).value(0), T("Убрать пароль"));
}

TEST_F(SlotFixture, FramesWithoutItemsUnfoldNothing) {
  OnPage(2, 3, {1, 2, 3});
  // Read after OnPage, which itself changes the height by showing the page's slots.
  const double closed = F().Picture14.Height();
  input->Click(F().Label57);
  EXPECT_EQ(ShownRows(2), QStringList());
  EXPECT_EQ(F().Picture14.Height(), closed);
}

TEST_F(SlotFixture, AClickDuringAnUnfoldIsOnlyLogged) {
  // Records that the hook fired; without the later assertion on it the test could pass with no
  // click made during the animation.
  bool clicked = false;
  // Before the unfold's first step the inset still shows its slots.
  OnceDuringPasses([&] { return F().insets.AnimationRunning() && F().Picture11.Visible(); },
                   [&] {
                     clicked = true;
                     input->Click(F().Label40);
                   });
  input->Click(F().Label38);
  ASSERT_TRUE(clicked);
  EXPECT_TRUE(Logged("LABEL40\tCLICK")) << "the refused click is still logged";
  // Still slot 1 of page 1.1: the refused click must not replace the remembered slot, which the
  // height keeper uses to choose what to close.
  EXPECT_EQ(F().insets.LastOpenedSlot, 111);
  EXPECT_EQ(ShownRows(1).value(0), T("Растянуть на весь экран"));
  EXPECT_EQ(F().Label42.Top(), F().Label38.Top() + 480);
  EXPECT_TRUE(GrownBy(1, 1755)) << "grown for slot 1's rows only";
  EXPECT_FALSE(F().insets.AnimationRunning());
}

TEST_F(SlotFixture, AnUnfoldAfterAHigherThresholdAnimationStillEnds) {
  // Far above this animation's threshold. A step that waited for the counter to equal the
  // threshold would not come, and the unfold would hang.
  F().AnimationPassCounter = 32000;
  input->Click(F().Label38);
  EXPECT_EQ(ShownRows(1).size(), 4);
  EXPECT_TRUE(GrownBy(1, 1755));
}

TEST_F(SlotFixture, TheKeeperClosesTheOlderSectionsSlotWhenThePanelRunsOutOfRoom) {
  input->Click(F().Label38);  // section 1 unfolds its four rows
  ASSERT_TRUE(F().Label42.Visible());
  // A small window: the panel ends a little below section 4's inset.
  F().Picture1.SetHeight(F().Picture15.Top() + F().Picture15.Height() + 900);
  // The panel has 900 twips below the inset and keeps 120 of them free, so 780 are left for 915.
  // Folding section 1 gives back at least 1755, which is enough.
  input->Click(F().Label64);  // section 4's two rows need 915 more
  EXPECT_TRUE(Folded(1)) << "the older slot of section 1 was closed";
  EXPECT_EQ(ShownRows(4), (QStringList{T("Разработчик Korvane"), T("Посетить веб сайт автора")}));
  EXPECT_LE(F().Picture15.Top() + F().Picture15.Height(), F().Picture1.Height() - 120);
  EXPECT_EQ(F().insets.LastOpenedSlot, 411);
}

TEST_F(SlotFixture, TheSlidePreviewUnfoldsAndFoldsAndTheShowStopsWithIt) {
  input->Click(F().Label39);
  EXPECT_TRUE(F().Picture16.Visible());
  EXPECT_EQ(ShownRows(1), QStringList());
  // The slots after the preview are placed from its bottom edge plus 225, not by the usual
  // distance of 480.
  EXPECT_EQ(F().Label40.Top(), F().Picture16.Top() + F().Picture16.Height() + 225);
  EXPECT_GE(F().Picture11.Height(), 4 * 510 + 2300);
  // Both timers are switched on by hand to stand for a running show; the fold has to stop both,
  // whichever one had the next turn.
  F().ModifyPictureTimer.SetEnabled(true);
  F().SlideShowTimer.SetEnabled(true);

  input->Click(F().Label39);
  EXPECT_FALSE(F().Picture16.Visible());
  EXPECT_TRUE(Folded(1));
  EXPECT_FALSE(F().ModifyPictureTimer.Enabled()) << "no preview is left on the screen";
  EXPECT_FALSE(F().SlideShowTimer.Enabled());

  // Guards against a fold that leaves the preview marked as open, which would make this click fold
  // again.
  input->Click(F().Label39);
  EXPECT_TRUE(F().Picture16.Visible()) << "the next click shows it again";
}

TEST_F(SlotFixture, LeavingThePreviewForAnotherSlotKeepsTheShowWhileTheDialogShowsItsOwn) {
  input->Click(F().Label39);
  F().ModifyPictureTimer.SetEnabled(true);
  F().SlideShowTimer.SetEnabled(true);
  // Gives the show a second place on the screen. Folding the inset's preview may stop the timers
  // only when no other preview is visible.
  input->Click(F().Label1);  // the dialog opens on page 1.1 with its preview
  ASSERT_TRUE(F().Picture12.Visible());
  input->Click(F().Label38);
  EXPECT_FALSE(F().Picture16.Visible());
  // The show's ticks run meanwhile and hand over between its two timers:
  // one of them is on while the show runs.
  EXPECT_TRUE(F().SlideShowTimer.Enabled() || F().ModifyPictureTimer.Enabled())
      << "the dialog's preview still shows the show";
}

}  // namespace
}  // namespace insetcontrolstest

namespace insetcontrolstest {
namespace {

// A slot click that comes while another inset collapses and grows after a
// pin (the drop's animation) is only logged: the inset that grows keeps its
// pinned slots shown at their height.
TEST_F(SlotFixture, ASlotClickDuringAGrowIsOnlyLogged) {
  bool clicked = false;
  // Waits until section 1's inset and slot are visible, so that the click lands on a slot a user
  // could reach in mid-animation.
  OnceDuringPasses([&] { return F().insets.AnimationRunning() && F().Label38.Visible() && F().Picture11.Visible(); },
                   [&] {
                     clicked = true;
                     input->Click(F().Label38);
                   });
  // Pins a slot of section 4 by hand, as a drop would; ShowMenuItems then returns only after the
  // animation, so the results can be checked right away.
  F().Label67.SetCaption(T("Добавленная рамка"));
  F().Label67.SetVisible(true);
  F().insets.ShowMenuItems(4);
  ASSERT_TRUE(clicked);
  EXPECT_TRUE(Logged("LABEL38\tCLICK"));
  EXPECT_FALSE(F().Label42.Visible()) << "section 1 stayed folded";
  EXPECT_TRUE(F().Picture15.Visible());
  EXPECT_EQ(F().Picture15.Height(), 4 * 510);
}

}  // namespace
}  // namespace insetcontrolstest
