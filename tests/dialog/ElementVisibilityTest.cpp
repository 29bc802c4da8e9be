// Showing and hiding the dialog's shared controls, and the page links'
// tool tips.

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "DialogProbe.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace {

// Calls the dialog's show, hide and tool tip routines directly, mostly through DialogProbe, on a
// window whose labels the tests fill by hand. The routines take no label or caption as arguments,
// so captions, the current section and the active label must be set before the call. Controls are
// first put into the state opposite to the expected one where a leftover value could pass for a
// result. The last test calls the controls' own move handlers instead.
class ElementVisibility : public dialogtest::DialogFixture {};

// Label8 starts visible but blank and Label54 hidden but captioned, so both have to be switched by
// the call. Of the three links only Label14 has a caption, and only one of the three bullets,
// Shape18, is expected to show.
TEST_F(ElementVisibility, ItemsAndBulletsFollowTheirCaptions) {
  Form1& f = Window();
  f.Label7.SetCaption(QStringLiteral("пункт"));
  f.Label8.SetCaption(QString());
  f.Label8.SetVisible(true);
  f.Label54.SetCaption(QStringLiteral("пункт"));
  f.Label54.SetVisible(false);
  f.Label13.SetCaption(QString());
  f.Label14.SetCaption(QStringLiteral("Информация"));
  f.Label15.SetCaption(QString());
  f.dialog.SecondMenuItemsVisibility();
  EXPECT_TRUE(f.Label7.Visible());
  EXPECT_FALSE(f.Label8.Visible());
  EXPECT_TRUE(f.Label54.Visible());
  EXPECT_FALSE(f.Shape19.Visible());
  EXPECT_TRUE(f.Shape18.Visible());
  EXPECT_FALSE(f.Shape20.Visible());
  // The links themselves stay as they are: an empty link shows nothing.
  EXPECT_TRUE(f.Label13.Visible());
}

TEST_F(ElementVisibility, PageSpecificControlsAreHiddenBeforeABuild) {
  Form1& f = Window();
  // Pages are shown one after another so that the controls special to each pile up before the
  // hiding call. Page 3.3 is shown again after ReadingMode becomes 3, because what it shows
  // depends on the mode.
  DialogProbe::ShowPage(f.dialog, 5, 1);
  DialogProbe::ShowPage(f.dialog, 3, 3);
  f.reading.ReadingMode = 3;
  DialogProbe::ShowPage(f.dialog, 3, 3);
  DialogProbe::ShowPage(f.dialog, 6, 1);
  // Without these two checks the expectations below could pass on controls that were never shown.
  ASSERT_TRUE(f.Text2.Visible());
  ASSERT_TRUE(f.HScroll8.Visible());
  DialogProbe::HideMenuElements(f.dialog);
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &f.Text2, &f.Text3, &f.HScroll1, &f.HScroll2, &f.HScroll3, &f.HScroll4, &f.HScroll5, &f.HScroll6,
           &f.HScroll7, &f.HScroll8, &f.Label116, &f.Label117, &f.Label118, &f.Label119, &f.Label120, &f.Label121,
           &f.Label122, &f.Label123})
    EXPECT_FALSE(control->Visible()) << control->Name().toStdString();
  // The report box outlives the other elements until it is hidden itself.
  EXPECT_TRUE(f.Text1.Visible());
  // The report box has its own hiding routine, so hiding the page elements alone leaves Text1 on
  // screen.
  DialogProbe::HideInformationLabels(f.dialog);
  EXPECT_FALSE(f.Text1.Visible());
}

// A null and an empty expected text mean different things. An empty link caption clears the tool
// tip in sections 2, 4 and 6 but leaves the old one in sections 1 and 3.
struct TipCase {
  const char* name;
  int section;
  const char* caption;
  const char* expected;  // nullptr: the tool tip stays as it was
};
// A failing case names its row.
void PrintTo(const TipCase& c, std::ostream* os) { *os << "section " << c.section << ", " << c.caption; }

class LinkToolTips : public ElementVisibility, public ::testing::WithParamInterface<TipCase> {};

TEST_P(LinkToolTips, DescribeThePageTheLinkLeadsTo) {
  const TipCase& c = GetParam();
  Form1& f = Window();
  // The section selects the set of known captions, so the same caption can lead to different
  // texts: "Общая информация" gives one tool tip in section 5 and another in section 6.
  f.panel.CurrentSection = c.section;
  f.Label13.SetCaption(QString::fromUtf8(c.caption));
  // The earlier text makes "left alone" and "cleared" distinguishable; with a blank start both
  // would look the same.
  f.Label13.SetToolTipText(QStringLiteral("прежняя подсказка"));
  f.dialog.ActiveLabel = &f.Label13;
  DialogProbe::SupMenuToolTipText(f.dialog);
  EXPECT_EQ(f.Label13.ToolTipText(), c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("прежняя подсказка"));
}

// The name field becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. The captions themselves could not serve as names.
INSTANTIATE_TEST_SUITE_P(
    Sections, LinkToolTips,
    ::testing::Values(
        TipCase{"S1MainParameters", 1, "Основные параметры",
                "Изменение фонового рисунка , указателя мыши , цвета фона"},
        TipCase{"S1Dialogs", 1, "Выпадающие диалоги", "Изменение внешнего вида выпадающего диалога и его заголовка"},
        TipCase{"S1Empty", 1, "", nullptr}, TipCase{"S1Unknown", 1, "Информация", nullptr},
        TipCase{"S2Security", 2, "Центр безопасности", "Настройка параметров безопасности и отслеживание ошибок"},
        TipCase{"S2Empty", 2, "", ""}, TipCase{"S2Unknown", 2, "Остальные настройки", nullptr},
        TipCase{"S3ReadingControl", 3, "Управление чтением", "Выбор текста и управление чтением"},
        TipCase{"S3Empty", 3, "", nullptr}, TipCase{"S3Unknown", 3, "Поведение объектов", nullptr},
        TipCase{"S4Updates", 4, "Проверить обновления", "Проверка имеющихся обновлений программы"},
        TipCase{"S4Empty", 4, "", ""},
        TipCase{"S5General", 5, "Общая информация", "Авторизация пользователя в программе"},
        TipCase{"S6General", 6, "Общая информация", "Просмотр отчёта и информации об ошибке"},
        TipCase{"S6Empty", 6, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Moving over the dialog's frame controls gives them the default pointer.
TEST_F(ElementVisibility, FrameControlsTakeTheDefaultPointerOnMove) {
  Form1& f = Window();
  for (forms::Control* control : std::initializer_list<forms::Control*>{&f.Label5, &f.Label6, &f.Picture6, &f.Picture7,
                                                                        &f.Picture8, &f.Picture12}) {
    // Any value other than 0 will do here; it shows that the handler itself sets the default
    // pointer.
    control->SetMousePointer(99);
    // A control without a move handler ends the test here with its name, before the handler is
    // called.
    ASSERT_TRUE(control->MouseMove) << control->Name().toStdString();
    control->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(control->MousePointer(), 0) << control->Name().toStdString();
  }
}

}  // namespace
