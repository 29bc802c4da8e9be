// The main window's control table: every name made once with its kind, the
// containers the program relies on, and the design values its behaviour
// rests on.

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "DesignSizes.h"
#include "UserInput.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "mainwindow/ControlNames.h"
#include "mainwindow/ControlTable.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace {

using K = forms::ControlKind;

// One expected control: its name, and the kind it must be made with. The rows come from the name
// lists in the macros below, so the expectation follows those lists and not the table under test.
struct NamedKind {
  const char* Name;
  K Kind;
};

// These row macros are handed to the FORM1 lists, which apply them to their names. The # turns the
// name into a string, and the comma at the end of each row lets the lists be written one after
// another inside a single initializer.
#define LABEL_ROW(n) {#n, K::Label},
#define PICTURE_ROW(n) {#n, K::PictureBox},
#define FRAME_ROW(n) {#n, K::Frame},
#define TEXTBOX_ROW(n) {#n, K::TextBox},
#define SCROLLBAR_ROW(n) {#n, K::HScrollBar},
#define SHAPE_ROW(n) {#n, K::Shape},
// Timers have no control kind, so their row is the bare string, and they go into an array of their
// own.
#define TIMER_ROW(n) #n,

// A control added to one of these lists is expected in the table at once: the tests on names and
// sizes fail until a row with that name and kind exists.
const NamedKind NamedControls[] = {FORM1_LABELS(LABEL_ROW) FORM1_PICTURES(PICTURE_ROW) FORM1_FRAMES(FRAME_ROW)
                                       FORM1_TEXTBOXES(TEXTBOX_ROW) FORM1_SCROLLBARS(SCROLLBAR_ROW)
                                           FORM1_SHAPES(SHAPE_ROW)};
const char* const NamedTimers[] = {FORM1_TIMERS(TIMER_ROW)};

// The literals here hold Cyrillic text in UTF-8, so each conversion to QString goes through this
// helper.
QString Q(const char* s) { return QString::fromUtf8(s); }

// One form made from the table, shared by the read-only checks.
class Form1Table : public testing::Test {
 protected:
  // Builds the form once for the whole suite, not once per test. The tests share it and must only
  // read it; a property changed in one of them would reach those that run later.
  static void SetUpTestSuite() {
    form = new forms::Form(QStringLiteral("Form1"));
    forms::BuildControls(*form, Form1Controls(), Form1Timers());
  }
  // The form outlives the single tests, so it is deleted here. Resetting the pointer leaves no
  // stale address behind and lets the suite be set up again in the same process.
  static void TearDownTestSuite() {
    delete form;
    form = nullptr;
  }
  static forms::Control* Find(const char* name) { return form->Find(Q(name)); }
  template <class T>
  static T* As(const char* name) {
    // The cast gives nullptr both when the name is not found and when the control is of another
    // class, so one null check after As covers a missing name and a wrong kind.
    return dynamic_cast<T*>(Find(name));
  }
  // The containers from the control up to the form, nearest first.
  static QStringList Chain(const forms::Control& c) {
    // Walks up from the direct container and stops before the form, so the form's own name never
    // appears. A control standing on the form itself gives an empty list; Label1 gives Picture2,
    // then Picture1.
    QStringList chain;
    for (const forms::Control* up = c.Container(); up && up != form; up = up->Container()) chain << up->Name();
    return chain;
  }

  static forms::Form* form;
};

// The static member needs this one definition outside the class; it stays null until the suite is
// set up.
forms::Form* Form1Table::form = nullptr;

TEST_F(Form1Table, EveryNameIsMadeOnceWithItsKind) {
  for (const NamedKind& n : NamedControls) {
    SCOPED_TRACE(n.Name);
    const forms::Control* c = Find(n.Name);
    // An ASSERT, because the kind is read through this pointer on the next line. It ends the whole
    // test at the first missing name, which the trace above identifies.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Kind(), n.Kind);
  }
  // Only the lookup is tested: a timer that cannot be found is expected to show itself by an
  // exception, not by a null result.
  for (const char* name : NamedTimers) EXPECT_NO_THROW(form->GetTimer(Q(name))) << name;
}

// The counterpart of the test above. That one shows that each listed name exists; this one
// compares the sizes and looks up each row's name in the lists. Together they rule out a surplus
// row: if one name had two rows, either the sizes would differ or another listed name would have
// no row.
TEST_F(Form1Table, HoldsNoRowBesidesTheNamedControls) {
  std::set<std::string> names;
  for (const NamedKind& n : NamedControls) names.insert(n.Name);
  EXPECT_EQ(Form1Controls().size(), std::size(NamedControls));
  // The form is counted as well as the table, so a control that building adds or drops on its own
  // is noticed.
  EXPECT_EQ(form->Controls().size(), std::size(NamedControls));
  for (const forms::ControlDef& row : Form1Controls()) EXPECT_TRUE(names.count(row.Name)) << row.Name;

  std::set<std::string> timers(std::begin(NamedTimers), std::end(NamedTimers));
  EXPECT_EQ(Form1Timers().size(), std::size(NamedTimers));
  for (const forms::TimerDef& t : Form1Timers()) EXPECT_TRUE(timers.count(t.Name)) << t.Name;
}

TEST_F(Form1Table, ControlsStandInTheirContainers) {
  struct Case {
    const char* Name;
    QStringList Containers;  // nearest first, up to the form
  };
  // The common tail of the dialog's chains. Rows put the inner containers in front of it, because
  // Chain lists the nearest first: Label7 becomes Frame1, Picture7, Picture6.
  const QStringList dialogBody{QStringLiteral("Picture7"), QStringLiteral("Picture6")};
  const Case cases[] = {
      // task panel, headers, notice panel
      {"Picture1", {}},
      {"Label28", {QStringLiteral("Picture1")}},
      {"Picture2", {QStringLiteral("Picture1")}},
      {"Picture18", {QStringLiteral("Picture1")}},
      {"Label1", {QStringLiteral("Picture2"), QStringLiteral("Picture1")}},
      {"Label46", {QStringLiteral("Picture2"), QStringLiteral("Picture1")}},
      {"Picture30", {QStringLiteral("Picture2"), QStringLiteral("Picture1")}},
      {"Label50", {QStringLiteral("Picture5"), QStringLiteral("Picture1")}},
      {"Picture33", {QStringLiteral("Picture5"), QStringLiteral("Picture1")}},
      {"Label91", {QStringLiteral("Picture20"), QStringLiteral("Picture1")}},
      {"Picture22", {QStringLiteral("Picture20"), QStringLiteral("Picture1")}},
      {"Picture34", {QStringLiteral("Picture20"), QStringLiteral("Picture1")}},
      {"Label88", {QStringLiteral("Picture18"), QStringLiteral("Picture1")}},
      {"Picture19", {QStringLiteral("Picture18"), QStringLiteral("Picture1")}},
      {"Picture35", {QStringLiteral("Picture18"), QStringLiteral("Picture1")}},
      {"Picture16", {QStringLiteral("Picture11"), QStringLiteral("Picture1")}},
      {"Picture36", {}},
      {"Label27", {QStringLiteral("Picture36")}},
      {"Picture37", {QStringLiteral("Picture36")}},
      {"Picture38", {QStringLiteral("Picture36")}},
      // dialog
      {"Picture6", {}},
      {"Label49", {QStringLiteral("Picture6")}},
      {"Label5", {QStringLiteral("Picture6")}},
      {"Picture7", {QStringLiteral("Picture6")}},
      {"Picture8", dialogBody},
      {"Label6", QStringList{QStringLiteral("Picture8")} + dialogBody},
      {"Label13", QStringList{QStringLiteral("Picture8")} + dialogBody},
      {"Shape19", QStringList{QStringLiteral("Picture8")} + dialogBody},
      {"Frame1", dialogBody},
      {"Frame4", dialogBody},
      {"Label7", QStringList{QStringLiteral("Frame1")} + dialogBody},
      {"Label10", QStringList{QStringLiteral("Frame1")} + dialogBody},
      {"Label21", QStringList{QStringLiteral("Frame2")} + dialogBody},
      {"Label17", QStringList{QStringLiteral("Frame3")} + dialogBody},
      {"Label54", QStringList{QStringLiteral("Frame4")} + dialogBody},
      {"HScroll1", QStringList{QStringLiteral("Frame1")} + dialogBody},
      {"HScroll3", QStringList{QStringLiteral("Frame3")} + dialogBody},
      {"HScroll6", QStringList{QStringLiteral("Frame2")} + dialogBody},
      {"HScroll8", QStringList{QStringLiteral("Frame4")} + dialogBody},
      {"Label118", QStringList{QStringLiteral("Frame1")} + dialogBody},
      {"Label121", QStringList{QStringLiteral("Frame3")} + dialogBody},
      {"Label123", QStringList{QStringLiteral("Frame2")} + dialogBody},
      {"Label117", QStringList{QStringLiteral("Frame4")} + dialogBody},
      {"Text2", QStringList{QStringLiteral("Frame1")} + dialogBody},
      {"Text3", QStringList{QStringLiteral("Frame1")} + dialogBody},
      {"Text1", QStringList{QStringLiteral("Frame3")} + dialogBody},
      {"Picture12", QStringList{QStringLiteral("Frame3")} + dialogBody},
      {"Picture17", QStringList{QStringLiteral("Picture12"), QStringLiteral("Frame3")} + dialogBody},
      // windows and hidden helpers on the form itself
      {"Label19", {}},
      {"Shape1", {}},
      {"Picture28", {}},
      {"Picture29", {}},
      {"Picture9", {}},
      {"Picture39", {}},
      {"Label124", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const forms::Control* control = Find(c.Name);
    ASSERT_NE(control, nullptr);
    // Compares the full chain and not just the direct container, so moving Picture7 out of
    // Picture6 would fail each row whose chain runs through it.
    EXPECT_EQ(Chain(*control), c.Containers);
  }
}

// Membership decides what is hidden and moved along with an inset, since a control's place is
// relative to its container. Each box lists sixteen members, four of each sort. Their order within
// a row is not checked, only that each stands directly in its box.
TEST_F(Form1Table, EachInsetHoldsItsSectionsLabelsAndBullets) {
  struct Inset {
    const char* Box;
    const char* Members[16];  // slot labels, item rows, remove marks, row bullets
  };
  const Inset insets[] = {
      {"Picture11", {"Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45", "Label72",
                     "Label73", "Label74", "Label75", "Shape2", "Shape3", "Shape4", "Shape5"}},
      {"Picture14", {"Label56", "Label57", "Label58", "Label59", "Label60", "Label61", "Label62", "Label63", "Label83",
                     "Label82", "Label81", "Label80", "Shape10", "Shape11", "Shape12", "Shape13"}},
      {"Picture13", {"Label31", "Label35", "Label36", "Label37", "Label20", "Label32", "Label33", "Label34", "Label79",
                     "Label78", "Label77", "Label76", "Shape6", "Shape7", "Shape8", "Shape9"}},
      {"Picture15", {"Label64", "Label65", "Label66", "Label67", "Label68", "Label69", "Label70", "Label71", "Label84",
                     "Label85", "Label86", "Label87", "Shape14", "Shape15", "Shape16", "Shape17"}},
      {"Picture23", {"Label103", "Label102", "Label101", "Label100", "Label99", "Label98", "Label97", "Label96",
                     "Label95", "Label94", "Label93", "Label92", "Shape21", "Shape22", "Shape23", "Shape24"}},
      {"Picture24", {"Label104", "Label105", "Label106", "Label107", "Label108", "Label109", "Label110", "Label111",
                     "Label112", "Label113", "Label114", "Label115", "Shape28", "Shape27", "Shape26", "Shape25"}},
  };
  for (const Inset& inset : insets) {
    const forms::Control* box = Find(inset.Box);
    ASSERT_NE(box, nullptr) << inset.Box;
    // The box itself must stand directly on the task panel, so that its Top and the Tops of the
    // headers are measured from the same origin and can be stacked in one column.
    EXPECT_EQ(Chain(*box), QStringList{QStringLiteral("Picture1")}) << inset.Box;
    for (const char* member : inset.Members) {
      const forms::Control* c = Find(member);
      ASSERT_NE(c, nullptr) << member;
      // Compares the container by address, so a member that stands one level deeper, in some
      // control inside the box, fails too.
      EXPECT_EQ(c->Container(), box) << member << " in " << inset.Box;
    }
  }
}

// Marks a value the design leaves open. NaN suits this because no real coordinate equals it,
// whereas 0 and negative numbers occur below as true expectations. It is unequal even to itself,
// so it has to be recognised with isnan and not with ==.
constexpr double Any = std::numeric_limits<double>::quiet_NaN();

TEST_F(Form1Table, DesignGeometry) {
  struct Case {
    const char* Name;
    double Left, Top, Width, Height;  // Any: not fixed by the design
  };
  // The literal sizes and places are twips, each a multiple of 15, so at 96 dots per inch they
  // fall on whole pixels: 375 is 25 pixels. Several rows depend on each other. Headers stand 480
  // apart, from 120 to 2520. Link bullets lie 75 below the Top of their link, as in 195 against
  // 120. The frames fill the dialog with equal margins, 120 + 6975 + 120 = 7215. Changing one such
  // value means checking its partners.
  const Case cases[] = {
      // task panel at its design width; the strips and buttons of the headers
      {"Picture1", 120, 120, 3615, Any},
      {"Label28", 0, 11040, support::DesignPanelWidth, 255},
      {"Picture2", 0, 120, support::DesignPanelWidth, 375},
      {"Picture3", 0, 600, support::DesignPanelWidth, 375},
      {"Picture4", 0, 1080, support::DesignPanelWidth, 375},
      {"Picture5", 0, 1560, support::DesignPanelWidth, 375},
      {"Picture20", 0, 2040, support::DesignPanelWidth, 375},
      {"Picture18", 0, 2520, support::DesignPanelWidth, 375},
      {"Label46", 0, 0, support::DesignPanelWidth, 330},
      {"Label47", 0, 0, support::DesignPanelWidth, 330},
      {"Label48", 0, 0, support::DesignPanelWidth, 330},
      {"Label50", 0, 0, support::DesignPanelWidth, 330},
      {"Label91", 0, 0, support::DesignPanelWidth, 330},
      {"Label88", 0, 0, support::DesignPanelWidth, 330},
      // titles: a label in the design font is 270 high
      {"Label1", 180, 0, Any, 270},
      {"Label2", 180, 0, Any, 270},
      {"Label3", 180, 0, Any, 270},
      {"Label4", 180, 0, Any, 270},
      {"Picture22", 180, 0, 855, 270},
      {"Picture19", 180, 0, 855, 270},
      {"Picture30", Any, -30, 165, 270},
      {"Picture35", Any, -30, 165, 270},
      // insets: design places, slot labels (270 high: a closed slot takes 510)
      {"Picture11", 0, 3000, support::DesignPanelWidth, 2295},
      {"Picture14", 240, 3720, support::DesignPanelWidth, 2295},
      {"Picture13", 120, 3360, support::DesignPanelWidth, 2295},
      {"Picture15", 360, 4080, support::DesignPanelWidth, 2295},
      {"Picture23", 0, 6480, support::DesignPanelWidth, 2295},
      {"Picture24", 0, 8880, support::DesignPanelWidth, 2295},
      {"Label38", 360, 120, Any, 270},
      {"Label41", 360, 1560, Any, 270},
      {"Label103", 360, 120, Any, 270},
      {"Label42", 600, 600, Any, 270},
      {"Label111", 600, 1680, Any, 270},
      {"Label72", 3000, 165, 135, 360},
      {"Label92", 3000, 1605, 135, 360},
      {"Shape2", 3360, Any, 90, 90},
      {"Picture16", 390, 2010, 3135, 2055},
      // notice panel button
      {"Picture38", 6900, 90, 165, 270},
      // dialog, page bar, links and bullets
      {"Picture6", 3840, 120, 7215, 10740},
      {"Label49", 0, 0, 495, 615},
      {"Label5", 1710, 120, 3795, 270},
      {"Picture7", 0, 570, 7215, 9600},
      {"Picture8", 0, 0, 7215, 1455},
      {"Label6", 255, 120, Any, Any},
      {"Label15", 3960, 120, Any, Any},
      {"Label13", 3960, 600, Any, Any},
      {"Label14", 3960, 1080, Any, Any},
      {"Shape20", 3735, 195, 90, 90},
      {"Shape19", 3735, 675, 90, 90},
      {"Shape18", 3735, 1155, 90, 90},
      {"Frame1", 120, Any, 6975, Any},
      {"Frame2", 120, Any, 6975, Any},
      {"Frame3", 120, Any, 6975, Any},
      {"Frame4", 120, Any, 6975, Any},
      // scroll bars and value labels before a page builder moves them
      {"HScroll1", 6360, 480, 495, 255},
      {"HScroll2", 6360, 960, 495, 255},
      {"HScroll6", 6360, 480, 495, 255},
      {"HScroll7", 6360, 960, 495, 255},
      {"Label118", 6240, 480, 825, 240},
      {"Label116", 6240, 960, 825, 240},
      {"Text2", 3840, 435, 2700, Any},
      {"Text3", 3840, 915, 2700, Any},
      {"Text1", Any, Any, 3915, 2295},
      {"Picture12", 1530, 480, 3915, 2295},
      {"Picture17", Any, Any, 3135, 2055},
      // reading windows and their measuring helpers
      {"Label19", 12360, 120, 2895, 1215},
      {"Shape1", 12360, 120, 2895, 1215},
      {"Picture28", 11160, 9720, 4095, 405},
      {"Picture29", 11400, 6840, 3600, 3600},
      {"Label124", 11160, 9120, 4095, 405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const forms::Control* control = Find(c.Name);
    ASSERT_NE(control, nullptr);
    const double expected[] = {c.Left, c.Top, c.Width, c.Height};
    const double actual[] = {control->Left(), control->Top(), control->Width(), control->Height()};
    const char* what[] = {"Left", "Top", "Width", "Height"};
    // Each side is compared by itself and named in the message, so one run reports all wrong sides
    // of a control. The comparison is exact, with no tolerance.
    for (int i = 0; i < 4; ++i)
      if (!std::isnan(expected[i])) {
        EXPECT_EQ(actual[i], expected[i]) << what[i];
      }
  }
}

// Places count from the frame's left edge, so labels of different frames line up with each other
// only because the frames share one Left. The columns are 3480 apart. The numbers in the names do
// not tell the column: Label9 is on the right, Label11 on the left.
TEST_F(Form1Table, ItemLabelsStandInTwoColumns) {
  const char* left[] = {"Label7", "Label8", "Label11", "Label21", "Label16", "Label18", "Label51", "Label52"};
  const char* right[] = {"Label9", "Label10", "Label12", "Label23", "Label22", "Label17", "Label53", "Label54"};
  for (const char* name : left) EXPECT_EQ(Find(name)->Left(), 360) << name;
  for (const char* name : right) EXPECT_EQ(Find(name)->Left(), 3840) << name;
}

// Visible here is the control's own flag, not whether it can be seen. Label72 and Picture16 are
// expected true although Picture11, which holds them, is hidden. They therefore appear as soon as
// the inset is shown, while the slot labels have to be switched on separately.
TEST_F(Form1Table, VisibilityAtDesignTime) {
  struct Case {
    const char* Name;
    bool Visible;
  };
  const Case cases[] = {
      {"Picture1", true},   {"Picture2", true},   {"Picture3", true},   {"Picture4", true},
      {"Picture5", true},   {"Picture20", true},  {"Picture18", false}, {"Label28", false},
      {"Picture30", false}, {"Picture31", false}, {"Picture32", false}, {"Picture33", false},
      {"Picture34", false}, {"Picture35", false}, {"Picture11", false}, {"Picture14", false},
      {"Picture13", false}, {"Picture15", false}, {"Picture23", false}, {"Picture24", false},
      {"Label38", false},   {"Label107", false},  {"Label42", false},   {"Label96", false},
      {"Shape2", false},    {"Shape25", false},   {"Label72", true},    {"Label115", true},
      {"Picture16", true},  {"Picture36", false}, {"Label27", false},   {"Picture37", false},
      {"Picture38", false}, {"Picture6", false},  {"Label5", false},    {"Label49", true},
      {"Picture7", false},  {"Picture8", false},  {"Picture12", true},  {"Picture17", true},
      {"HScroll1", false},  {"HScroll8", false},  {"Label118", false},  {"Label116", false},
      {"Text1", false},     {"Text2", false},     {"Text3", false},     {"Label19", false},
      {"Shape1", false},    {"Picture28", false}, {"Picture29", false}, {"Label124", false},
      {"Picture9", false},  {"Picture10", false}, {"Picture27", false}, {"Picture39", false},
      {"Picture21", false}, {"Picture25", false}, {"Picture26", false}, {"Label24", false},
      {"Label55", false},   {"Label89", false},   {"Label90", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.Name)->Visible(), c.Visible) << c.Name;
}

TEST_F(Form1Table, FontsOfTheDesign) {
  struct Case {
    const char* Name;
    double Size;
    bool Bold;
  };
  // The three sizes are whole pixel heights at 96 dots per inch: 9.75, 11.25 and 14.25 points are
  // 13, 15 and 19 pixels. As multiples of a quarter they are exact in binary, so comparing them
  // for equality is sound.
  const Case cases[] = {
      {"Label1", 11.25, false},   {"Label4", 11.25, false},   {"Picture22", 11.25, false},
      {"Picture19", 11.25, false}, {"Label89", 11.25, false}, {"Label90", 11.25, false},
      {"Label27", 11.25, false},  {"Label5", 11.25, false},   {"Label38", 11.25, false},
      {"Label20", 11.25, false},  {"Label111", 11.25, false}, {"Label19", 11.25, false},
      {"Label124", 11.25, false}, {"Picture28", 11.25, true}, {"Label7", 9.75, false},
      {"Label54", 9.75, false},   {"Label116", 9.75, false},  {"Label13", 9.75, false},
      {"Frame1", 9.75, true},     {"Frame4", 9.75, true},     {"Label6", 9.75, true},
      {"Picture30", 14.25, false}, {"Picture38", 14.25, false}, {"Label72", 14.25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const forms::Font& font = Find(c.Name)->Font();
    EXPECT_EQ(font.Name, QStringLiteral("Microsoft Sans Serif"));
    EXPECT_EQ(font.Size, c.Size);
    EXPECT_EQ(font.Bold, c.Bold);
  }
}

TEST_F(Form1Table, ColoursOfTheDesign) {
  // Stands for a colour the row does not check. A row can thus fix the background alone, as for
  // Picture1, or the text colour alone, as for Label1; 0 cannot serve as the mark, because it is a
  // real expected colour in several rows.
  constexpr forms::Colour Skip = forms::Unset;
  struct Case {
    const char* Name;
    forms::Colour Back, Fore;
  };
  const Case cases[] = {
      {"Picture1", 0, Skip},         {"Picture2", 0, Skip},          {"Label46", 0x212121, Skip},
      {"Label1", Skip, 0xFFFFFF},    {"Picture22", 0, 0xB89F89},     {"Picture30", 0, 0xB89F89},
      {"Picture11", 0x212121, forms::SysWindowText},                 {"Label38", Skip, 0xFFFFFF},
      {"Label72", Skip, 0xFFFFFF},   {"Picture16", 0xC0C0FF, Skip},  {"Picture36", 0, Skip},
      {"Label27", Skip, 0xFFFFFF},   {"Picture38", 0, 0xB89F89},     {"Picture6", 0, Skip},
      {"Picture7", 0xE7E7E7, Skip},  {"Picture8", 0xB89F89, Skip},   {"Label6", Skip, 0xFFFFFF},
      {"Label14", Skip, 0xFFFFFF},   {"Label5", Skip, 0xFFFFFF},     {"Frame2", 0xE7E7E7, 0},
      {"Label7", Skip, 0},           {"Label123", Skip, 0},          {"Picture12", 0x212121, Skip},
      {"Text2", 0xFFFFFF, 0},        {"Text1", 0xFFFFFF, Skip},      {"Label24", 0x80, Skip},
      {"Label25", 0, Skip},          {"Label26", 0xE1FFFF, Skip},    {"Picture25", 0x212121, Skip},
      {"Picture26", 0x212121, Skip}, {"Picture21", 0, Skip},
      {"Label19", 0xFFFFFF, forms::SysWindowText},                   {"Picture28", 0xFFFFFF, forms::SysWindowText},
      {"Picture29", 0xFFFFFF, forms::SysWindowText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const forms::Control* control = Find(c.Name);
    // The condition looks at the expectation, not at the control, so a control whose own colour
    // was never set still fails if the row asks for a definite one.
    if (c.Back != Skip) {
      EXPECT_EQ(control->BackColor(), c.Back);
    }
    if (c.Fore != Skip) {
      EXPECT_EQ(control->ForeColor(), c.Fore);
    }
  }
}

TEST_F(Form1Table, LabelLooksCaptionsAndTips) {
  struct Case {
    const char* Name;
    int BackStyle;
    bool AutoSize;
    // The two pointers treat nullptr differently. A null caption skips the check, and an empty
    // string demands an empty caption, as for Label46. A null tool tip is itself an expectation:
    // the control must have none.
    const char* Caption;  // nullptr: not fixed by the design
    const char* ToolTip;  // nullptr: none
  };
  const Case cases[] = {
      {"Label1", forms::Transparent, true, "Пользовательский интерфейс", nullptr},
      {"Label2", forms::Transparent, true, "Специальные настройки", nullptr},
      {"Label3", forms::Transparent, true, "Параметры чтения", nullptr},
      {"Label4", forms::Transparent, true, "Дополнительная информация", nullptr},
      {"Label46", forms::Transparent, false, "", nullptr},
      {"Label88", forms::Transparent, false, "", nullptr},
      {"Label38", forms::Transparent, true, "Label38", "Показать пункты меню"},
      {"Label103", forms::Transparent, true, "Label103", "Показать пункты меню"},
      {"Label20", forms::Transparent, true, "Label20", nullptr},
      {"Label108", forms::Transparent, true, "Label108", nullptr},
      {"Label83", forms::Transparent, false, "^", nullptr},
      {"Label27", forms::Transparent, true, nullptr, nullptr},
      {"Label49", forms::Transparent, false, "", "Заголовок выпадающего диалога"},
      {"Label5", forms::Transparent, true, nullptr, "Заголовок выпадающего диалога"},
      {"Label6", forms::Transparent, true, nullptr, nullptr},
      {"Label15", forms::Transparent, true, nullptr, nullptr},
      {"Label9", forms::Transparent, true, nullptr, nullptr},
      {"Label121", forms::Transparent, false, nullptr, nullptr},
      {"Label19", forms::Opaque, false, nullptr, nullptr},
      {"Label89", forms::Opaque, true, "", nullptr},
      {"Label90", forms::Opaque, true, "", nullptr},
      {"Label124", forms::Opaque, true, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Properties such as AutoSize and Caption are read through the Label class, so the control is
    // cast first; a name of another kind ends the test here.
    auto* label = As<forms::Label>(c.Name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->BackStyle(), c.BackStyle);
    EXPECT_EQ(label->AutoSize(), c.AutoSize);
    if (c.Caption) {
      EXPECT_EQ(label->Caption(), Q(c.Caption));
    }
    // An empty and a null QString compare equal, so a tool tip set to an empty text also counts as
    // none.
    EXPECT_EQ(label->ToolTipText(), c.ToolTip ? Q(c.ToolTip) : QString());
  }
  EXPECT_EQ(As<forms::Label>("Label19")->Alignment(), forms::AlignCenter);  // each line centred
}

TEST_F(Form1Table, ToolTipsOfTheSurfaces) {
  struct Case {
    const char* Name;
    const char* ToolTip;
  };
  const Case cases[] = {
      {"Picture1", "Панель задач"},
      {"Picture11", "Информационная вставка"},
      {"Picture24", "Информационная вставка"},
      {"Picture38", "Убрать дополнительное меню"},
      {"Picture6", "Заголовок выпадающего диалога"},
      {"Picture7", "Основное меню выпадающего диалога"},
      {"Picture8", "Дополнительное меню выпадающего диалога"},
  };
  // These controls are read through the common base class, so picture boxes need no cast for their
  // tool tip.
  for (const Case& c : cases) EXPECT_EQ(Find(c.Name)->ToolTipText(), Q(c.ToolTip)) << c.Name;
}

TEST_F(Form1Table, DragModesScalesAndShapes) {
  // Both groups are checked, since a default of either value would let half of the expectations
  // pass without the table setting anything.
  const char* automatic[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Label19", "Picture29", "Picture9"};
  for (const char* name : automatic) EXPECT_EQ(Find(name)->DragMode(), forms::DragAutomatic) << name;
  // The grip starts locked: the move lock is on at start.
  const char* manual[] = {"Label49", "Picture6", "Label7", "Picture16", "Picture17"};
  for (const char* name : manual) EXPECT_EQ(Find(name)->DragMode(), forms::DragManual) << name;

  // A pixel is 15 twips at 96 dots per inch, so a coordinate read in the wrong unit is off by that
  // factor. Code that draws in or measures these three boxes has to count in pixels, and in the
  // five below in twips.
  const char* pixels[] = {"Picture21", "Picture28", "Picture29"};
  for (const char* name : pixels) EXPECT_EQ(As<forms::PictureBox>(name)->ScaleMode(), forms::ScalePixels) << name;
  const char* twips[] = {"Picture1", "Picture16", "Picture17", "Picture39", "Picture22"};
  for (const char* name : twips) EXPECT_EQ(As<forms::PictureBox>(name)->ScaleMode(), forms::ScaleTwips) << name;

  // Samples from the insets and from the dialog's page bar. Border and fill are checked apart
  // because they are separate properties: a solid disc of one colour needs both to match and the
  // fill style to be solid.
  const char* bullets[] = {"Shape2", "Shape13", "Shape17", "Shape21", "Shape28", "Shape18", "Shape19", "Shape20"};
  for (const char* name : bullets) {
    SCOPED_TRACE(name);
    auto* shape = As<forms::Shape>(name);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Figure(), forms::ShapeKind::Circle);
    EXPECT_EQ(shape->FillStyle(), forms::FillSolid);
    EXPECT_EQ(shape->FillColor(), 0xFFFFFF);
    EXPECT_EQ(shape->BorderColor(), 0xFFFFFF);
  }
  EXPECT_EQ(As<forms::Shape>("Shape1")->Figure(), forms::ShapeKind::Rectangle);
}

TEST_F(Form1Table, TextBoxes) {
  EXPECT_TRUE(As<forms::TextBox>("Text1")->MultiLine());
  EXPECT_FALSE(As<forms::TextBox>("Text2")->MultiLine());
  EXPECT_FALSE(As<forms::TextBox>("Text3")->MultiLine());
  // Enabled belongs to every control, so the base pointer from Find is enough here, while
  // MultiLine above needs the TextBox class.
  EXPECT_TRUE(Find("Text2")->Enabled());
  EXPECT_FALSE(Find("Text3")->Enabled());  // no password is expected yet
}

// Reads the rows of the table and not the finished controls, so it tests the flag itself, before
// any picture could have changed a size.
TEST_F(Form1Table, PictureHoldersTakeThePicturesSize) {
  const std::set<std::string> holders{"Picture9", "Picture10", "Picture27", "Picture39"};
  for (const forms::ControlDef& row : Form1Controls()) {
    if (row.Kind == K::PictureBox) {
      // Works in both directions: the four holders must have the flag, and each other picture box
      // must not, which keeps the sizes fixed in the geometry test from depending on a picture. A
      // new holder has to be added to the set above.
      EXPECT_EQ(row.AutoSize, holders.count(row.Name) == 1) << row.Name;
    }
  }
}

TEST_F(Form1Table, TimersAndTheirIntervals) {
  struct Case {
    const char* Name;
    int Interval;
    bool Enabled;
  };
  // HotKeyTimer is the only row expected to be enabled, so it alone runs from the moment the form
  // is built; the others wait until the program switches them on.
  const Case cases[] = {
      {"ReadTimer", 1000, false},      {"LocalTimeTimer", 1000, false},         {"TotalTimeTimer", 1000, false},
      {"SlideShowTimer", 1000, false}, {"ModifyPictureTimer", 10, false},       {"HotKeyTimer", 10, true},
      {"WorkTimeTimer", 100, false},   {"AuthorizationLabelTimer", 10, false},  {"HideErrorLabelTimer", 10, false},
      {"ShowAuthorizationLabel", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const forms::Timer& timer = form->GetTimer(Q(c.Name));
    EXPECT_EQ(timer.Interval(), c.Interval);
    EXPECT_EQ(timer.Enabled(), c.Enabled);
  }
}

// Stacking decides which control a click reaches: a form of its own, shown.
class Form1Stacking : public testing::Test {
 protected:
  // Each test gets a new form, because the clicks install handlers and one test changes visibility
  // and width. The form shared by the other suite must stay as it was built.
  Form1Stacking() : form(std::make_unique<forms::Form>(QStringLiteral("Form1"))) {
    // The timers are left out: the stacking follows from the controls alone.
    forms::BuildControls(*form, Form1Controls());
    // Large enough for the whole design: the rightmost windows end at 12360 + 2895 = 15255, and
    // the dialog reaches down to 120 + 10740 = 10860.
    form->Move(0, 0, 16000, 12000);
  }
  // Returns the name of the control that received a click at a point measured from the named
  // control's corner, or an empty string if none did. The named control only fixes the point; a
  // control lying above it may well be the receiver, and that is what the tests ask.
  QString ClickedAt(const char* control, QPointF twips) {
    QString clicked;
    // Every control gets a handler that writes its own name. The handlers refer to the local
    // string, so they hold only for this call; the next call replaces them all before it clicks.
    for (const auto& c : form->Controls()) c->Click = [&clicked, name = c->Name()] { clicked = name; };
    // Made at the first click, after a test has set its visibility and sizes, and then kept for
    // the clicks that follow.
    if (!input) input = std::make_unique<support::UserInput>(*form);
    input->Click(*form->Find(Q(control)), forms::LeftButton, twips);
    return clicked;
  }

  // The order of these two members matters: input is built on the form, and members are destroyed
  // in reverse order, so input goes first while the form still exists.
  std::unique_ptr<forms::Form> form;
  std::unique_ptr<support::UserInput> input;
};

TEST_F(Form1Stacking, SectionTitlesLieAboveTheirButtons) {
  struct Case {
    const char* Button;
    const char* Title;
  };
  const Case cases[] = {{"Label46", "Label1"}, {"Label47", "Label2"}, {"Label48", "Label3"}, {"Label50", "Label4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    // The button starts at 0, 0 of its strip, so the point is also a place in the strip. The title
    // begins at 180 and is 270 high: 300, 135 is inside it, at half its height.
    EXPECT_EQ(ClickedAt(c.Button, {300, 135}), Q(c.Title));  // over the title's text
    // Still on the button, which spans the strip. This shows that the title covers only the width
    // of its own text and leaves the rest to the button.
    EXPECT_EQ(ClickedAt(c.Button, {3400, 135}), Q(c.Button));  // past the title's end
  }
}

TEST_F(Form1Stacking, DialogTitleLiesAboveTheWidenedGrip) {
  // The dialog and its title are hidden by design and have to be shown before they can be clicked;
  // the grip's own flag is already on.
  form->Find(QStringLiteral("Picture6"))->SetVisible(true);
  form->Find(QStringLiteral("Label5"))->SetVisible(true);
  // At its design width of 495 the grip would not reach the title at all, and the first check
  // would pass whatever the stacking.
  form->Find(QStringLiteral("Label49"))->SetWidth(7215);  // as start-up widens it
  // The title spans 1710 to 5505 across and 120 to 390 down, so this point lies in both controls
  // and the upper one gets the click. At 300, below, only the grip is there.
  EXPECT_EQ(ClickedAt("Label49", {1800, 250}), QStringLiteral("Label5"));
  EXPECT_EQ(ClickedAt("Label49", {300, 250}), QStringLiteral("Label49"));
}

}  // namespace
// clang-format on
