// The item dispatch through real clicks: every item of every page runs the
// page handler the catalogue names for it, through the handler registered
// under that name, and every click is logged; the items' double clicks and
// drops.

#include <gtest/gtest.h>

#include <set>

#include "CatalogueHandlers.h"
#include "DialogProbe.h"
#include "OpenDialogFixture.h"
#include "dialog/Dialog.h"
#include "dialog/PageHandlers.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace {

using dialog::Text;

class ItemDispatch : public dialogtest::OpenDialogFixture {
 protected:
  // Registers a recorder under every handler name the catalogue holds.
  void RecordHandlers() {
    for (const QString& name : support::CatalogueHandlerNames())
      form->dialog.handlers.Register(name, [this, name] {
        ran << name;
        counters << form->AnimationPassCounter;
      });
  }
  QStringList ran;
  QList<qint64> counters;
};

TEST_F(ItemDispatch, EveryCaptionedItemRunsItsPageHandler) {
  Form1& f = Started();
  RecordHandlers();
  int clicked = 0;
  for (const dialog::MenuPage& page : dialog::AllPages()) {
    OpenOn(page.section, page.page);
    for (const dialog::MenuFrame& frame : page.frames)
      for (const dialog::MenuItem& item : frame.items) {
        forms::Label& label = f.Get<forms::Label>(Text(item.label));
        if (!label.Visible() || !label.IsShown() || label.Caption().isEmpty()) continue;
        SCOPED_TRACE(QStringLiteral("%1 on %2.%3").arg(label.Name()).arg(page.section).arg(page.page).toStdString());
        ran.clear();
        input->Click(label);
        EXPECT_EQ(ran, *item.handler ? QStringList{Text(item.handler)} : QStringList{});
        const bool twoTabs = label.Name().size() == 6;  // Label7..Label9
        EXPECT_EQ(LoggedEvents().last(),
                  label.Name().toUpper() + (twoTabs ? QStringLiteral("\t\tCLICK") : QStringLiteral("\tCLICK")));
        ++clicked;
        OpenOn(page.section, page.page);  // a handler's look or page may have changed
      }
  }
  EXPECT_EQ(clicked, 91);  // the captioned items the 20 pages show with the start values
}

// The page shown decides, not the section whose header was clicked last.
TEST_F(ItemDispatch, TheSectionShownDecides) {
  Form1& f = Started();
  RecordHandlers();
  OpenOn(2, 1);
  f.panel.CurrentSection = 3;
  input->Click(f.Label8);
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1208SMN1")});
  f.dialog.SupMenuSection = 0;  // closed: the section clicked last
  f.dialog.SectionPage[3] = 2;
  DialogProbe::ClickLabel08(f.dialog);
  EXPECT_EQ(ran, QStringList({QStringLiteral("OpenMenu1208SMN1"), QStringLiteral("OpenMenu1308TMN2")}));
}

// A blank item takes no click: the click at its place goes to its frame.
TEST_F(ItemDispatch, ABlankItemRunsNothing) {
  Form1& f = Started();
  RecordHandlers();
  OpenOn(3, 2);  // Label8 and Label10 are blank text sources
  ASSERT_FALSE(f.Label8.Visible());
  input->Click(f.Frame1, forms::LeftButton, QPointF(f.Label8.Left() + 30, f.Label8.Top() + 60));
  EXPECT_TRUE(ran.isEmpty());
}

// The window's own wiring registers every handler the catalogue names,
// those whose subsystem is not built yet as pending ones.
TEST_F(ItemDispatch, EveryHandlerTheCatalogueNamesIsRegistered) {
  Form1& f = Started();
  std::set<QString> names;
  for (const dialog::MenuPage& page : dialog::AllPages())
    for (const dialog::MenuFrame& frame : page.frames)
      for (const dialog::MenuItem& item : frame.items)
        if (*item.handler) {
          names.insert(Text(item.handler));
          EXPECT_TRUE(f.dialog.handlers.Has(Text(item.handler)))
              << item.handler << " on " << page.section << "." << page.page;
        }
  EXPECT_EQ(names.size(), 85u);
}

TEST(PageHandlers, ALaterHandlerTakesTheNamesPlaceAndAnUnknownNameRunsNothing) {
  dialog::PageHandlers handlers;
  QStringList ran;
  EXPECT_FALSE(handlers.Has(QStringLiteral("OpenMenu1107FMN1")));
  EXPECT_FALSE(handlers.Run(QStringLiteral("OpenMenu1107FMN1")));
  handlers.Register(QStringLiteral("OpenMenu1107FMN1"), [&ran] { ran << QStringLiteral("earlier"); });
  handlers.Register(QStringLiteral("OpenMenu1107FMN1"), [&ran] { ran << QStringLiteral("later"); });
  handlers.Register(QStringLiteral("OpenMenu1216SMN1"), [&ran] { ran << QStringLiteral("other"); });
  EXPECT_TRUE(handlers.Run(QStringLiteral("OpenMenu1107FMN1")));
  EXPECT_TRUE(handlers.Run(QStringLiteral("OpenMenu1216SMN1")));
  EXPECT_EQ(ran, QStringList({QStringLiteral("later"), QStringLiteral("other")}));
}

TEST_F(ItemDispatch, UnregisteredHandlerDoesNothingButTheClickIsLogged) {
  Form1& f = Started();
  OpenOn(2, 1);
  input->Click(f.Label9);
  EXPECT_EQ(LoggedEvents().last(), QStringLiteral("LABEL9\t\tCLICK"));
}

struct DoubleClickCase {
  const char* name;
  int section, page;
  const char* label;
  QStringList handlers;    // run in this order
  QList<qint64> counters;  // AnimationPassCounter as each ran
  QStringList events;      // logged
};
// A failing case names its row.
void PrintTo(const DoubleClickCase& c, std::ostream* os) {
  *os << c.name << " (" << c.label << " on page " << c.section << "." << c.page << ")";
}

class ItemDoubleClicks : public ItemDispatch, public ::testing::WithParamInterface<DoubleClickCase> {};

// One Click and one DblClick: the first frame's items run again with the
// mark 2, the others only once.
TEST_P(ItemDoubleClicks, RunTheItemAsTheCatalogueSays) {
  const DoubleClickCase& c = GetParam();
  Form1& f = Started();
  RecordHandlers();
  f.reading.ReadingMode = 3;  // the window-count frame of page 3.3 shows
  OpenOn(c.section, c.page);
  input->Move(f.Picture7, QPointF(60, 300));
  const QStringList before = LoggedEvents();
  input->DoubleClick(f.Get<forms::Label>(Text(c.label)));
  EXPECT_EQ(ran, c.handlers);
  EXPECT_EQ(counters, c.counters);
  EXPECT_EQ(LoggedEvents().mid(before.size()), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemDoubleClicks,
    ::testing::Values(DoubleClickCase{"BehaviourItemTwice",
                                      2,
                                      1,
                                      "Label8",
                                      {QStringLiteral("OpenMenu1208SMN1"), QStringLiteral("OpenMenu1208SMN1")},
                                      {0, 2},
                                      {QStringLiteral("LABEL8\t\tCLICK"), QStringLiteral("LABEL8\t\tDOUBLE_CLICK")}},
                      DoubleClickCase{"LayoutItemAsksForAPicture",
                                      1,
                                      1,
                                      "Label9",
                                      {QStringLiteral("OpenMenu1109FMN1"), QStringLiteral("OpenMenu1109FMN1")},
                                      {0, 2},
                                      {QStringLiteral("LABEL9\t\tCLICK"), QStringLiteral("LABEL9\t\tDOUBLE_CLICK")}},
                      DoubleClickCase{"Label10",
                                      3,
                                      2,
                                      "Label9",
                                      {QStringLiteral("OpenMenu1309TMN2"), QStringLiteral("OpenMenu1309TMN2")},
                                      {0, 2},
                                      {QStringLiteral("LABEL9\t\tCLICK"), QStringLiteral("LABEL9\t\tDOUBLE_CLICK")}},
                      DoubleClickCase{"OtherItemsOnce",
                                      2,
                                      1,
                                      "Label11",
                                      {QStringLiteral("OpenMenu1211SMN1")},
                                      {0},
                                      {QStringLiteral("LABEL11\tCLICK")}},
                      DoubleClickCase{"Label51BesideABar",
                                      3,
                                      3,
                                      "Label51",
                                      {},
                                      {},
                                      {QStringLiteral("LABEL51\tCLICK"), QStringLiteral("LABEL51\tDOUBLE_CLICK")}},
                      DoubleClickCase{"SlideShowItem",
                                      1,
                                      1,
                                      "Label51",
                                      {QStringLiteral("OpenMenu1151FMN1")},
                                      {0},
                                      {QStringLiteral("LABEL51\tCLICK"), QStringLiteral("LABEL51\tDOUBLE_CLICK")}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ItemDispatch, SlideShowDoubleClickLeavesThePictureMark) {
  Form1& f = Started();
  OpenOn(1, 1);
  input->DoubleClick(f.Label51);
  EXPECT_EQ(f.AnimationPassCounter, 2);
  input->Move(f.Picture7, QPointF(60, 300));
  EXPECT_EQ(f.AnimationPassCounter, 0);
}

// On page 1.4 a double click is a click, which flips the underline option
// by the item's caption, and then the double click, which flips it again by
// the caption it then finds: the option ends where it was, and both copies
// show it.
TEST_F(ItemDispatch, UnderlineDoubleClickKeepsItemAndInsetCopyAgreeing) {
  Form1& f = Started();
  for (auto [caption, option, after] :
       {std::tuple{"Подчёркивать", true, "Подчёркивать"}, std::tuple{"Не подчёркивать", false, "Не подчёркивать"}}) {
    OpenOn(1, 4);
    f.Label51.SetCaption(Text(caption));
    f.Label42.SetCaption(Text(caption));  // the inset copy of the same option
    f.Label43.SetCaption(QStringLiteral("Подсвечивать"));
    input->DoubleClick(f.Label51);
    EXPECT_EQ(f.dialog.SupMenuHoverUnderline, option);
    EXPECT_EQ(f.Label51.Caption(), Text(after));
    EXPECT_EQ(f.Label51.Font().Underline, option);
    EXPECT_EQ(f.Label42.Caption(), Text(after));
    EXPECT_EQ(f.Label43.Caption(), QStringLiteral("Не подсвечивать"));
  }
  // An inset showing other rows is left as it is.
  f.Label42.SetCaption(QStringLiteral("Выбрать цвет фона"));
  input->DoubleClick(f.Label51);
  EXPECT_EQ(f.Label42.Caption(), QStringLiteral("Выбрать цвет фона"));
}

// A drop on an item or value label hands the label, its frame and the point
// in whole twips (halves to even) to the dialog's drop routine.
TEST_F(ItemDispatch, DropsOnItemAndValueLabels) {
  Form1& f = Started();
  struct Case {
    forms::Label* label;
    forms::Frame* frame;
    float x, y;
    qint16 dropX, dropY;
    const char* event;
  };
  const Case cases[] = {
      {&f.Label116, &f.Frame4, 100.5f, 37.5f, 100, 38, "LABEL116\t\tDRAG_DROP"},
      {&f.Label7, &f.Frame1, 10.4f, 0.6f, 10, 1, "LABEL7\t\tDRAG_DROP"},
      {&f.Label23, &f.Frame2, 2.5f, 3.5f, 2, 4, "LABEL23\tDRAG_DROP"},
      {&f.Label121, &f.Frame3, 0, 0, 0, 0, "LABEL121\t\tDRAG_DROP"},
  };
  for (const Case& c : cases) {
    c.label->DragDrop(f.Frame1, c.x, c.y);
    EXPECT_EQ(f.dialog.ActiveLabel, c.label);
    EXPECT_EQ(f.dialog.DropTargetFrame, c.frame);
    EXPECT_EQ(f.dialog.DropX, c.dropX);
    EXPECT_EQ(f.dialog.DropY, c.dropY);
    EXPECT_EQ(LoggedEvents().last(), Text(c.event));
  }
  // The same through a real drag of a frame onto an item.
  OpenOn(2, 1);
  input->Drag(f.Frame1, QPointF(150, 150), f.Label16, QPointF(90, 60));
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label16);
  EXPECT_EQ(f.dialog.DropTargetFrame, &f.Frame3);
  EXPECT_EQ(LoggedEvents().last(), QStringLiteral("LABEL16\tDRAG_DROP"));
}

}  // namespace
