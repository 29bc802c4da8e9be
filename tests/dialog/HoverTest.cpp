// Hover looks and the global hover reset: a look comes with the first move
// over a control and goes with the next reset, chosen options get their
// mark back, and the notice arrows and section buttons are redrawn.

#include <gtest/gtest.h>

#include "DialogProbe.h"
#include "OpenDialogFixture.h"
#include "TaskPanelProbe.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

using dialog::Text;

// Moves the pointer over labels of an open page and compares their font flags and colour before,
// during and after the hover. The dialog keeps a flag for each hovered control in Hovered and the
// label last entered in ActiveLabel; LabelMouseMove is the reset that clears the flags and
// restores the looks. Tests with the input helper reach it through real moves, while those on
// inset rows, section buttons and leftover marks set the flags by hand and call it directly.
// Options and chosen settings have to be in place before the move or the reset that reads them.
class Hover : public dialogtest::OpenDialogFixture {
 protected:
  // The defaulted comparison covers all four members, so one expectation catches a stray change in
  // a flag that the case did not ask for.
  struct Look {
    bool underline, bold, italic;
    forms::Colour colour;
    bool operator==(const Look&) const = default;
  };
  static Look LookOf(const forms::Label& l) {
    return {l.Font().Underline, l.Font().Bold, l.Font().Italic, l.ForeColor()};
  }
  // All four are set together so that no start value leaks into a case: "Bold" must not also show
  // an underline left on by default.
  void SetOptions(dialog::Dialog& d, bool underline, bool highlight, bool bold, bool italic) {
    d.SupMenuHoverUnderline = underline;
    d.SupMenuHoverHighlight = highlight;
    d.SupMenuHoverBold = bold;
    d.SupMenuHoverItalic = italic;
  }
};

struct OptionCase {
  const char* name;
  bool underline, highlight, bold, italic;
};
// A failing case names its row.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class HoverOptions : public Hover, public ::testing::WithParamInterface<OptionCase> {};

// Each option shapes the look of an item and of a page link; a move over
// the page body ends both looks.
TEST_P(HoverOptions, LookComesWithTheFirstMoveAndGoesWithTheReset) {
  const OptionCase& c = GetParam();
  Form1& f = Started();
  // Set before the first move, because the look is applied once and a later change would not
  // restyle a label already hovered.
  SetOptions(f.dialog, c.underline, c.highlight, c.bold, c.italic);
  // Links have a highlight colour of their own. Giving it a distinct value shows that Label13
  // takes this one and not the colour used for items.
  f.dialog.SupMenuExtraHighlightColor = storage::Variant::Long(0x00FF00);
  OpenOn(1, 2);
  // Taken after the page is built and before any move, since these are the looks the reset has to
  // bring back.
  const Look itemBefore = LookOf(f.Label8);
  const Look linkBefore = LookOf(f.Label13);
  const forms::Colour red = f.dialog.SupMenuHighlightColor.AsLong();

  input->Move(f.Label8);
  // The flags must equal the options exactly. In the "Highlight" case all three font flags stay
  // false and only the colour changes; in the "Bold" case the colour stays as it was.
  EXPECT_EQ(LookOf(f.Label8), (Look{c.underline, c.bold, c.italic, c.highlight ? red : itemBefore.colour}));
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label8);

  // Entering the link must also end the item's look, although the pointer never crossed the page
  // body in between.
  input->Move(f.Label13);  // straight from one hover to the next
  EXPECT_EQ(LookOf(f.Label8), itemBefore);
  EXPECT_EQ(LookOf(f.Label13), (Look{c.underline, c.bold, c.italic, c.highlight ? 0x00FF00 : linkBefore.colour}));

  input->Move(f.Picture7, QPointF(60, 3000));
  EXPECT_EQ(LookOf(f.Label13), linkBefore);
  EXPECT_FALSE(f.dialog.Hovered.IsSet(f.Label13));
}

// The four single options show that none depends on another, "All" that they combine, and "None"
// that a hover without options leaves the colour alone.
INSTANTIATE_TEST_SUITE_P(Options, HoverOptions,
                         ::testing::Values(OptionCase{"Underline", true, false, false, false},
                                           OptionCase{"Highlight", false, true, false, false},
                                           OptionCase{"Bold", false, false, true, false},
                                           OptionCase{"Italic", false, false, false, true},
                                           OptionCase{"All", true, true, true, true},
                                           OptionCase{"None", false, false, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Hover, TheLookIsAppliedOnceAndMovesAreNeverLogged) {
  Form1& f = Started();
  OpenOn(1, 2);
  const QStringList logBefore = LogLines();
  input->Move(f.Label8, QPointF(30, 60));
  // Relies on the hover underline being on by default: the first move sets it, and taking it off
  // by hand would be undone if the second move applied the look again.
  f.Label8.SetFontUnderline(false);  // a second move over the label must not restyle it
  input->Move(f.Label8, QPointF(90, 60));
  EXPECT_FALSE(f.Label8.Font().Underline);
  input->Move(f.Label118);
  input->Move(f.Picture7, QPointF(60, 3000));
  EXPECT_EQ(LogLines(), logBefore);
}

// A hovered chosen option gets its mark back, on its own page only.
TEST_F(Hover, ChosenOptionGetsItsMarkBackAfterTheLook) {
  Form1& f = Started();
  SetOptions(f.dialog, true, true, false, false);
  // The mark and the ordinary item colour are set to different values, so the colour after the
  // reset tells which of the two was restored.
  f.dialog.SupMenuHighlightColor = storage::Variant::Long(0x80);
  f.dialog.SupMenuItemForeColor = storage::Variant::Long(0x000000);
  struct Case {
    int section, page;
    forms::Label* item;
    std::function<void()> choose;
    forms::Colour after;
  };
  // The choices pile up, as all cases share one window. The last case picks reading mode 3 like
  // the second and uses the same Label22, but on page 1.3, where that label stands for something
  // else and gets the ordinary colour.
  const Case cases[] = {
      {3, 2, &f.Label9, [&] { f.reading.TextSource = 3; }, 0x80},
      {3, 1, &f.Label22, [&] { f.reading.ReadingMode = 3; }, 0x80},
      {1, 1, &f.Label10, [&] { f.appearance.BackgroundModeChoice = 4; }, 0x80},
      {1, 1, &f.Label54, [&] { f.appearance.SlideShowTransition = 2; }, 0x80},
      {1, 3, &f.Label22, [&] { f.reading.ReadingMode = 3; }, 0x000000},
  };
  for (const Case& c : cases) {
    c.choose();
    OpenOn(c.section, c.page);
    input->Move(*c.item);
    // A colour that is neither the mark nor the ordinary one, so the expected value can only have
    // been written by the reset.
    c.item->SetForeColor(0x123456);
    input->Move(f.Picture7, QPointF(60, 3000));
    EXPECT_EQ(c.item->ForeColor(), c.after) << c.item->Name().toStdString() << " on " << c.section << "." << c.page;
  }
}

// Information lines show no look, and block the look of the blockable items
// until another control resets.
TEST_F(Hover, InformationLinesShowNoLook) {
  Form1& f = Started();
  OpenOn(3, 3);
  input->Move(f.Label7);
  EXPECT_FALSE(f.Label7.Font().Underline);
  EXPECT_TRUE(DialogProbe::ItemHoverBlocked(f.dialog));
  // The block is a state of the dialog, not of Label7, so it also holds for the next label entered
  // until a control that resets it.
  input->Move(f.Label16);  // blockable, but not on this page: still blocked
  EXPECT_FALSE(f.Label16.Font().Underline);
  input->Move(f.Picture7, QPointF(60, 300));
  EXPECT_FALSE(DialogProbe::ItemHoverBlocked(f.dialog));

  OpenOn(1, 2);  // Label7 is an ordinary item here
  // The block was lifted and the page is another one, so the same label now takes the default
  // underline. What a label does on hover depends on the page shown.
  input->Move(f.Label7);
  EXPECT_TRUE(f.Label7.Font().Underline);
}

TEST_F(Hover, ItemToolTipsAreSetOnTheFirstMove) {
  Form1& f = Started();
  OpenOn(2, 1);
  // Only the first 42 characters are compared, exactly the length of the expected text, so the
  // caption may go on after it.
  ASSERT_EQ(f.Label11.Caption().left(42), QStringLiteral("Завершить текущий сеанс работы в программе"));
  f.Label11.SetToolTipText(QStringLiteral("старое"));
  input->Move(f.Label11);
  EXPECT_EQ(f.Label11.ToolTipText(), QStringLiteral("Горячая клавиша для этого действия - Escape"));
  input->Move(f.Label21);
  EXPECT_EQ(f.Label21.ToolTipText(), QStringLiteral("Горячая клавиша для этого действия - Space"));
  // Leaving Label11 clears its hover flag, so the next move counts as a first one and looks at the
  // new caption. That caption has no hot key, and the old tool tip must be cleared, not kept.
  input->Move(f.Label7);
  f.Label11.SetCaption(QStringLiteral("Другое"));
  input->Move(f.Label11);
  EXPECT_EQ(f.Label11.ToolTipText(), QStringLiteral(""));
}

// The links refresh their tool tip on every move, hovered or not.
TEST_F(Hover, LinkToolTipFollowsEveryMove) {
  Form1& f = Started();
  OpenOn(1, 1);
  input->Move(f.Label13, QPointF(30, 60));
  EXPECT_EQ(f.Label13.ToolTipText(),
            QStringLiteral("Изменение внешнего вида панели управления и информационной вставки"));
  // The caption changes while the link is still hovered. No reset comes between the two moves, so
  // only a refresh on each move can give the new text.
  f.Label13.SetCaption(QStringLiteral("Выпадающие диалоги"));
  input->Move(f.Label13, QPointF(60, 60));
  EXPECT_EQ(f.Label13.ToolTipText(), QStringLiteral("Изменение внешнего вида выпадающего диалога и его заголовка"));
}

TEST_F(Hover, EffectItemsAreMarkedOnlyOnTheDialogOptionsPage) {
  Form1& f = Started();
  // Label52 is on both pages, but only page 1.4 may set the flag; on page 1.1 it must stay false
  // during the hover too.
  for (auto [page, expected] : {std::pair{4, true}, std::pair{1, false}}) {
    OpenOn(1, page);
    input->Move(f.Label52);
    EXPECT_EQ(f.dialog.EffectItemHovered, expected) << page;
    input->Move(f.Picture7, QPointF(60, 300));
    EXPECT_FALSE(f.dialog.EffectItemHovered);
  }
}

// The inset look and the reset of inset rows: the row showing the chosen
// option gets the inset's mark back.
TEST_F(Hover, InsetRowsLoseTheirLookAndKeepTheirMark) {
  Form1& f = Started();
  dialog::Dialog& d = f.dialog;
  // With all four options on, the hover look is the same for each row, and the reset has to undo
  // every part of it.
  d.InsetHoverUnderline = d.InsetHoverHighlight = d.InsetHoverBold = d.InsetHoverItalic = true;
  const forms::Colour fore = d.InsetItemForeColor.AsLong();
  const forms::Colour mark = d.InsetHighlightColor.AsLong();
  f.appearance.BackgroundMode = 3;
  f.appearance.SlideShowTransition = 2;
  f.reading.ReadingMode = 2;
  f.reading.TextSource = 3;
  struct Case {
    forms::Label* row;
    const char* caption;
    forms::Colour after;
  };
  // The caption decides which option a row stands for, not the label: Label44 is marked with one
  // text and plain with another. ReadingMode 2 marks "Движущийся текст" on Label33, but the same
  // text on Label60 gets the ordinary colour.
  const Case cases[] = {
      {&f.Label44, "Расположить по центру", mark}, {&f.Label43, "Замостить весь экран", fore},
      {&f.Label45, "Мгновенный переход", mark},    {&f.Label44, "Переход с затемнениями", fore},
      {&f.Label33, "Движущийся текст", mark},      {&f.Label32, "Из буфера обмена", mark},
      {&f.Label20, "Из указанного файла", fore},   {&f.Label60, "Движущийся текст", fore},
  };
  for (const Case& c : cases) {
    c.row->SetCaption(Text(c.caption));
    // MainMenuItemsVision styles the active label and takes no argument, so ActiveLabel has to be
    // set first.
    d.ActiveLabel = c.row;
    d.MainMenuItemsVision();
    // The flag is set by hand because no pointer move took place; the reset acts on flagged
    // controls, so the look would stay without it.
    d.Hovered[*c.row] = true;
    EXPECT_EQ(LookOf(*c.row), (Look{true, true, true, mark}));
    // The highlight and the mark are the same colour here. For a chosen row the dropped font flags
    // prove the reset, for the others the colour does as well.
    d.LabelMouseMove();
    EXPECT_EQ(LookOf(*c.row), (Look{false, false, false, c.after})) << c.caption;
  }
}

// What the reset does to a hovered section button and its notice arrow.
TEST_F(Hover, SectionButtonResetRedrawsItsNoticeArrow) {
  Form1& f = Started();
  struct Case {
    const char* name;
    bool armed, open, panelShown;
    bool arrowShown;
    const char* tag;
  };
  // The arrow shows whenever the section is armed. It points "<" only when the notice panel is
  // open for this very section; a panel open beside another header still gives ">".
  const Case cases[] = {
      {"armed, panel hidden", true, false, false, true, ">"},
      {"armed, open here", true, true, true, true, "<"},
      {"armed, panel beside another header", true, false, true, true, ">"},
      {"not armed", false, false, false, false, "-"},
  };
  for (const Case& c : cases) {
    // Index 2 is the section whose button is Label47 and whose arrow is Picture31, so the three
    // must be changed together.
    f.panel.NoticeArmed[2] = c.armed;
    TaskPanelProbe::SetNoticeOpenSection(f.panel, c.open ? 2 : 0);
    f.Picture36.SetVisible(c.panelShown);
    f.Picture31.SetVisible(true);
    // The placeholder tag shows whether the arrow was redrawn. In the "not armed" case it stays
    // "-", as the arrow is hidden without being redrawn.
    f.Picture31.SetTag(QStringLiteral("-"));
    f.Label47.SetBackStyle(forms::Opaque);
    f.dialog.Hovered[f.Label47] = true;
    f.dialog.LabelMouseMove();
    EXPECT_EQ(f.Label47.BackStyle(), forms::Transparent) << c.name;
    // The arrow becomes the current one even when the section is not armed and the arrow ends up
    // hidden.
    EXPECT_EQ(f.panel.CurrentNoticeArrow, &f.Picture31) << c.name;
    EXPECT_EQ(f.Picture31.Visible(), c.arrowShown) << c.name;
    EXPECT_EQ(f.Picture31.Tag(), Text(c.tag)) << c.name;
  }
}

TEST_F(Hover, ResetClearsEveryTransientMark) {
  Form1& f = Started();
  // Each mark gets a value other than its resting one, so a single call to the reset has to change
  // all of them.
  f.AnimationPassCounter = 7;
  f.panel.TextLabelDragged = true;
  f.panel.NoticeMessageHovered = true;
  f.dialog.InsetItemHovered = true;
  // Label5 gets no hover flag below, yet its colour must return to the title colour: the reset
  // restores it regardless of Hovered.
  f.Label5.SetForeColor(0x00FFFF);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&f.Frame2, &f.Label49, &f.Label38, &f.Label72})
    f.dialog.Hovered[*c] = true;
  // Label38 is flagged and falls back to the inset's item colour, not to the colour of the page
  // items.
  f.Label38.SetForeColor(0x00FFFF);
  f.dialog.LabelMouseMove();
  EXPECT_EQ(f.AnimationPassCounter, 0);
  EXPECT_FALSE(f.panel.TextLabelDragged);
  EXPECT_FALSE(f.panel.NoticeMessageHovered);
  EXPECT_FALSE(f.dialog.InsetItemHovered);
  EXPECT_EQ(f.Label5.ForeColor(), f.dialog.SupMenuTitleForeColor.AsLong());
  EXPECT_EQ(f.Label38.ForeColor(), f.dialog.InsetItemForeColor.AsLong());
  for (forms::Control* c : std::initializer_list<forms::Control*>{&f.Frame2, &f.Label49, &f.Label38, &f.Label72})
    EXPECT_FALSE(f.dialog.Hovered.IsSet(*c)) << c->Name().toStdString();
}

TEST_F(Hover, ClosedSectionsKeepTheirButtonsFlag) {
  Form1& f = Started();
  // Both buttons are flagged, but with this header closed the reset passes over Label91 and its
  // flag survives. Label88 shows that the same call still clears other buttons.
  f.shell.AuthorizationHeaderClosed = true;
  f.dialog.Hovered[f.Label91] = true;
  f.dialog.Hovered[f.Label88] = true;
  f.dialog.LabelMouseMove();
  EXPECT_TRUE(f.dialog.Hovered.IsSet(f.Label91));
  EXPECT_FALSE(f.dialog.Hovered.IsSet(f.Label88));
}

}  // namespace
