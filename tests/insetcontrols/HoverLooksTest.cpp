// The hover looks and tool tips of the inset labels, met as the user meets
// them: the pointer moved over a slot label, a row or a remove mark, then
// on to the task panel, whose every move ends the look.

#include <QFile>
#include <array>
#include <vector>

#include "ReadingProbe.h"
#include "SlotFixture.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "storage/FileTable.h"

namespace insetcontrolstest {
namespace {

const char* const Hide = "Скрыть пункты меню";
const char* const Show = "Показать пункты меню";

class InsetHover : public SlotFixture {
 protected:
  forms::Colour Highlight() { return static_cast<forms::Colour>(F().dialog.InsetHighlightColor.AsLong()); }
  forms::Colour Normal() { return static_cast<forms::Colour>(F().dialog.InsetItemForeColor.AsLong()); }
  // The pointer moves off the insets onto the bare task panel.
  void MoveOff() { input->Move(F().Picture1, QPointF(100, F().Picture1.Height() - 100)); }
  forms::Label& Mark(int section, int slot) { return *Sec(section).removeMarks[slot - 1]; }
};

// A section's page with some frames pinned and one slot unfolded (0: none),
// and the tool tip each slot label shows on a move (nullptr: not pinned).
struct SlotTipCase {
  const char* name;
  int section, page;
  std::vector<int> frames;
  int unfolded;
  std::array<const char*, 4> tips;
};
// A failing case names its row.
void PrintTo(const SlotTipCase& c, std::ostream* os) {
  *os << c.name << " (page " << c.section << "." << c.page << ")";
}

const SlotTipCase kSlotTips[] = {
    {"AllPinnedFirstUnfolded", 1, 4, {1, 3, 4, 2}, 1, {Hide, Show, Show, Show}},
    {"SecondHiddenFirstUnfolded", 1, 4, {1, 4}, 1, {Hide, nullptr, Show, nullptr}},
    {"LastVisibleUnfolded", 1, 4, {1, 3}, 2, {Show, Hide, nullptr, nullptr}},
    {"FourthUnfolded", 1, 4, {1, 3, 4, 2}, 4, {Show, Show, Show, Hide}},
    {"NoneUnfolded", 1, 4, {1, 3, 4, 2}, 0, {Show, Show, Show, Show}},
    {"ThirdUnfoldedInSectionTwo", 2, 1, {1, 3, 2}, 3, {Show, Show, Hide, nullptr}},
    {"ThirdUnfoldedInSectionFive", 5, 1, {1, 2}, 3, {Show, nullptr, Hide, nullptr}},
    {"SecondUnfoldedInSectionSix", 6, 1, {1, 3, 2}, 2, {Show, Hide, Show, nullptr}},
};

class SlotTips : public InsetHover, public ::testing::WithParamInterface<SlotTipCase> {};

TEST_P(SlotTips, EachSlotLabelTellsWhetherItsItemsAreUnfolded) {
  const SlotTipCase& c = GetParam();
  OnPage(c.section, c.page, c.frames);
  if (c.unfolded != 0) {
    input->Click(Slot(c.section, c.unfolded));
    ASSERT_TRUE(Row(c.section, 1).Visible());
  }
  for (int k = 1; k <= 4; ++k) {
    if (!c.tips[k - 1]) {
      EXPECT_FALSE(Slot(c.section, k).Visible()) << "slot " << k;
      continue;
    }
    ASSERT_TRUE(Slot(c.section, k).Visible()) << "slot " << k;
    // Away from the centre, where the unfolding click left the pointer.
    input->Move(Slot(c.section, k), QPointF(100, 100));
    EXPECT_EQ(Slot(c.section, k).ToolTipText(), T(c.tips[k - 1])) << "slot " << k;
    EXPECT_EQ(Slot(c.section, k).ForeColor(), Highlight()) << "slot " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(InsetHover, SlotTips, ::testing::ValuesIn(kSlotTips),
                         [](const auto& c) { return std::string(c.param.name); });

// A slot label keeps its tool tip up to date on every move, also while it
// is hovered already: unfolded by a click under the pointer, it says so at
// the next move. The bound it found stays in ActiveLabel; slot 4 leaves it.
TEST_F(InsetHover, AHoveredSlotLabelRewritesItsTipOnEveryMove) {
  Form1& f = F();
  OnPage(1, 4, {1, 4});
  input->Move(f.Label38);
  EXPECT_EQ(f.Label38.ToolTipText(), T(Show));
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label40) << "the bound is the next visible slot label";
  input->Click(f.Label38);
  input->Move(f.Label38, QPointF(100, 100));
  EXPECT_EQ(f.Label38.ToolTipText(), T(Hide));

  OnPage(1, 4, {1, 2});
  input->Move(f.Label38);
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label41);
  input->Move(f.Label41);
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label41) << "slot 4 seeks no bound";
}

// On page 1.1 the slide-show slot follows its preview alone.
TEST_F(InsetHover, TheSlideShowSlotFollowsItsPreviewOnPageOne) {
  Form1& f = F();
  OnPage(1, 1, {1, 3});
  input->Click(f.Label39);
  ASSERT_TRUE(f.Picture16.Visible());
  input->Move(f.Label39, QPointF(100, 100));
  EXPECT_EQ(f.Label39.ToolTipText(), T("Скрыть слайд шоу"));
  input->Click(f.Label39);
  ASSERT_FALSE(f.Picture16.Visible());
  input->Move(f.Label39, QPointF(120, 100));
  EXPECT_EQ(f.Label39.ToolTipText(), T("Показать слайд шоу"));

  // On page 1.3 the same label is a slot like any other.
  OnPage(1, 3, {1, 3});
  input->Click(f.Label39);
  input->Move(f.Label39, QPointF(100, 100));
  EXPECT_EQ(f.Label39.ToolTipText(), T(Hide));
}

// A remove mark has no tip until the pointer first comes onto it; its look
// ends at the next move over the panel, its tip stays.
TEST_F(InsetHover, ARemoveMarkTakesItsLookAndTipOnTheFirstMove) {
  Form1& f = F();
  OnPage(4, 1, {1, 3});
  ASSERT_TRUE(Mark(4, 2).Visible());
  EXPECT_TRUE(Mark(4, 2).ToolTipText().isEmpty());
  input->Move(Mark(4, 2));
  EXPECT_EQ(Mark(4, 2).ToolTipText(), T("Убрать этот раздел меню"));
  EXPECT_EQ(Mark(4, 2).ForeColor(), Highlight());
  EXPECT_TRUE(f.dialog.Hovered.IsSet(Mark(4, 2)));

  // Straight on to another mark: only one look at a time.
  input->Move(Mark(4, 1));
  EXPECT_EQ(Mark(4, 2).ForeColor(), Normal());
  EXPECT_EQ(Mark(4, 1).ForeColor(), Highlight());
  MoveOff();
  EXPECT_EQ(Mark(4, 1).ForeColor(), Normal());
  EXPECT_FALSE(f.dialog.Hovered.IsSet(Mark(4, 1)));
  EXPECT_EQ(Mark(4, 1).ToolTipText(), T("Убрать этот раздел меню"));
}

// The four inset hover options and the look a hovered row takes under them.
struct RowLookCase {
  const char* name;
  bool underline, highlight, bold, italic;
};
// A failing case names its row.
void PrintTo(const RowLookCase& c, std::ostream* os) { *os << c.name; }

const RowLookCase kRowLooks[] = {
    {"UnderlineOnly", true, false, false, false}, {"HighlightOnly", false, true, false, false},
    {"BoldOnly", false, false, true, false},      {"ItalicOnly", false, false, false, true},
    {"AllOff", false, false, false, false},       {"AllOn", true, true, true, true},
};

class RowLooks : public InsetHover, public ::testing::WithParamInterface<RowLookCase> {};

TEST_P(RowLooks, AHoveredRowTakesTheChosenLookUntilTheReset) {
  const RowLookCase& c = GetParam();
  Form1& f = F();
  f.dialog.InsetHoverUnderline = c.underline;
  f.dialog.InsetHoverHighlight = c.highlight;
  f.dialog.InsetHoverBold = c.bold;
  f.dialog.InsetHoverItalic = c.italic;
  OnPage(4, 1, {1, 3});
  input->Click(f.Label64);  // "Автор": two rows
  ASSERT_TRUE(f.Label69.Visible());
  // From the slot label straight onto the row: the slot's look ends first.
  input->Move(f.Label64);
  ASSERT_EQ(f.Label64.ForeColor(), Highlight());
  input->Move(f.Label69);
  EXPECT_EQ(f.Label64.ForeColor(), Normal());
  EXPECT_EQ(f.Label69.Font().Underline, c.underline);
  EXPECT_EQ(f.Label69.ForeColor(), c.highlight ? Highlight() : Normal());
  EXPECT_EQ(f.Label69.Font().Bold, c.bold);
  EXPECT_EQ(f.Label69.Font().Italic, c.italic);
  EXPECT_TRUE(f.dialog.Hovered.IsSet(f.Label69));
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label69);

  MoveOff();
  EXPECT_FALSE(f.Label69.Font().Underline);
  EXPECT_EQ(f.Label69.ForeColor(), Normal());
  EXPECT_FALSE(f.Label69.Font().Bold);
  EXPECT_FALSE(f.Label69.Font().Italic);
  EXPECT_FALSE(f.dialog.Hovered.IsSet(f.Label69));
}

INSTANTIATE_TEST_SUITE_P(InsetHover, RowLooks, ::testing::ValuesIn(kRowLooks),
                         [](const auto& c) { return std::string(c.param.name); });

// A row of section 1 tells the hover-option items that it is under the
// pointer only while the inset holds the frame of those options.
TEST_F(InsetHover, SectionOneRowsMarkThemselvesHoveredForTheHoverOptions) {
  Form1& f = F();
  OnPage(1, 3, {1, 3, 2});
  ASSERT_EQ(f.Label40.Caption(), T("Свойства остальных пунктов"));
  input->Click(f.Label40);
  input->Move(f.Label43);
  EXPECT_TRUE(f.dialog.InsetItemHovered);
  MoveOff();
  EXPECT_FALSE(f.dialog.InsetItemHovered);

  // Slot 3 holding another frame: the rows are no hover-option rows.
  OnPage(1, 1, {1, 4});
  ASSERT_EQ(f.Label40.Caption(), T("Управление показами"));
  input->Click(f.Label38);
  input->Move(f.Label43);
  EXPECT_TRUE(f.dialog.Hovered.IsSet(f.Label43));
  EXPECT_FALSE(f.dialog.InsetItemHovered);
}

// A row that shows the chosen layout is marked again when its look ends.
TEST_F(InsetHover, AChosenLayoutRowKeepsItsMarkAfterTheHover) {
  Form1& f = F();
  f.appearance.BackgroundMode = 1;
  f.dialog.InsetHoverHighlight = true;
  OnPage(1, 1, {1});
  input->Click(f.Label38);
  ASSERT_EQ(f.Label42.Caption(), T("Растянуть на весь экран"));
  input->Move(f.Label42);
  input->Move(f.Label43);
  EXPECT_EQ(f.Label42.ForeColor(), Highlight());
  MoveOff();
  EXPECT_EQ(f.Label43.ForeColor(), Normal());
}

// Section 2's rows of the program frame name their hot keys; another
// caption in the same row carries no tip after its first move.
TEST_F(InsetHover, TheProgramRowsNameTheirHotKeys) {
  Form1& f = F();
  OnPage(2, 1, {1, 3, 2});
  input->Click(f.Label58);
  ASSERT_EQ(f.Label60.Caption(), T("Свернуть окно программы"));
  input->Move(f.Label60);
  EXPECT_EQ(f.Label60.ToolTipText(), T("Горячая клавиша для этого действия - Space"));
  input->Move(f.Label61);
  EXPECT_EQ(f.Label61.ToolTipText(), T("Горячая клавиша для этого действия - Escape"));

  input->Click(f.Label57);
  ASSERT_NE(f.Label60.Caption(), T("Свернуть окно программы"));
  input->Move(f.Label60);
  EXPECT_TRUE(f.Label60.ToolTipText().isEmpty());
}

// The file rows of section 3 give the exact size and the whole name of the
// text being read, the clipboard's text included.
TEST_F(InsetHover, TheFileRowsTipTheExactSizeAndNameOfTheTextRead) {
  Form1& f = F();
  const QString path = support::FixturePath(QStringLiteral("reading/рассказ.txt"));
  const qint64 fileBytes = QFile(path).size();
  services.fileDialog.Answer(path);
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));  // "Открыть читаемый файл"
  ASSERT_TRUE(f.reading.FileEverOpened);
  OnPage(3, 4, {2});
  input->Click(f.Label36);  // "Дополнительно"
  ASSERT_TRUE(f.Label20.Caption().startsWith(T("Файл - размер  >  ")));
  input->Move(f.Label20);
  EXPECT_EQ(f.Label20.ToolTipText(), QString::number(fileBytes) + T(" Б"));
  input->Move(f.Label32);
  EXPECT_EQ(f.Label32.ToolTipText(), T("Рассказ"));

  // The clipboard's text read next.
  const QString copied = T("Короткий текст из буфера");
  services.clipboard.text = copied;
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1309TMN2"));  // "Из буфера обмена"
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));  // the file closed
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));  // the clipboard's text opened
  ASSERT_EQ(ReadingProbe::ReaderFileNumber(f.reading), storage::ClipBoardFileNumber);
  // A click on the slot shows the rows with the new text's captions.
  input->Click(f.Label36);
  const QString sizeRow = f.Label20.Caption();
  ASSERT_TRUE(sizeRow.startsWith(T("Файл - размер  >  ")));
  input->Move(f.Label20);
  // The row gives the clipboard copy's byte count; the tip gives the same.
  EXPECT_EQ(f.Label20.ToolTipText(), sizeRow.mid(18) + T(" Б"));
  EXPECT_NE(f.Label20.ToolTipText(), QString::number(fileBytes) + T(" Б"));
  input->Move(f.Label32);
  EXPECT_EQ(f.Label32.ToolTipText(), T("Текст из буфера обмена"));

  // Another caption in the same rows: no tip.
  OnPage(3, 4, {1});
  input->Click(f.Label31);
  input->Move(f.Label20);
  EXPECT_TRUE(f.Label20.ToolTipText().isEmpty());
}

}  // namespace
}  // namespace insetcontrolstest
