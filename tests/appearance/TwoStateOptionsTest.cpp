// The two-state look options of section 1: each click flips the option and
// the caption names the state in force; the dialog's item and the inset row
// that stands for it flip the option once between them and agree
// afterwards; switching a look off restyles its label at once.

#include <functional>

#include "../dialog/OpenDialogFixture.h"
#include "HeaderClicks.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

using dialog::Text;

class TwoStateOptions : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override { Started(); }
  Form1& F() { return *form; }
  forms::Label& L(const char* name) { return F().Get<forms::Label>(QString::fromLatin1(name)); }

  // Section 1 on page 1.3 with its group "Свойства остальных пунктов"
  // pinned and unfolded, as a user gets there: the page link, a drag of the
  // frame onto the panel, a click on the new slot.
  void UnfoldInsetGroup() {
    Form1& f = F();
    support::ClickHeader(*input, f, 1);
    forms::Label* link = nullptr;
    for (forms::Label* l : {&f.Label13, &f.Label14, &f.Label15})
      if (l->Caption() == QStringLiteral("Панель управления")) link = l;
    ASSERT_NE(link, nullptr);
    input->Click(*link);
    ASSERT_EQ(f.dialog.SectionPage[1], 3);
    input->Drag(f.Frame2, QPointF(60, 60), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
    ASSERT_TRUE(f.Label40.Visible());
    ASSERT_EQ(f.Label40.Caption(), QStringLiteral("Свойства остальных пунктов"));
    input->Click(f.Label40, forms::LeftButton, QPointF(60, 60));
    ASSERT_TRUE(f.Label42.Visible());
  }
};

struct Item {
  int page;
  const char* label;
  const char* row;
  const char* on;
  const char* off;
  std::function<bool(Form1&)> option;
};

const Item Items[] = {
    {2, "Label11", "Label42", "Отображать ограничитель", "Не отображать ограничитель",
     [](Form1& f) { return f.reading.ShowLimiter; }},
    {2, "Label12", "Label43", "Задний фон непрозрачен", "Задний фон прозрачен",
     [](Form1& f) { return f.Label19.BackStyle() == forms::Opaque; }},
    {3, "Label21", "Label42", "Подчёркивать", "Не подчёркивать", [](Form1& f) { return f.dialog.InsetHoverUnderline; }},
    {3, "Label11", "Label43", "Подсвечивать", "Не подсвечивать", [](Form1& f) { return f.dialog.InsetHoverHighlight; }},
    {3, "Label23", "Label44", "Выделять", "Не выделять", [](Form1& f) { return f.dialog.InsetHoverBold; }},
    {3, "Label12", "Label45", "Наклонять", "Не наклонять", [](Form1& f) { return f.dialog.InsetHoverItalic; }},
    {4, "Label51", "Label42", "Подчёркивать", "Не подчёркивать",
     [](Form1& f) { return f.dialog.SupMenuHoverUnderline; }},
    {4, "Label52", "Label43", "Подсвечивать", "Не подсвечивать",
     [](Form1& f) { return f.dialog.SupMenuHoverHighlight; }},
    {4, "Label53", "Label44", "Выделять", "Не выделять", [](Form1& f) { return f.dialog.SupMenuHoverBold; }},
    {4, "Label54", "Label45", "Наклонять", "Не наклонять", [](Form1& f) { return f.dialog.SupMenuHoverItalic; }},
};

TEST_F(TwoStateOptions, EachClickFlipsTheOptionAndTheCaptionNamesIt) {
  for (const Item& item : Items) {
    SCOPED_TRACE(QStringLiteral("page 1.%1 %2").arg(item.page).arg(QLatin1String(item.label)).toStdString());
    OpenOn(1, item.page);
    forms::Label& label = L(item.label);
    const bool start = item.option(F());
    EXPECT_EQ(label.Caption(), Text(start ? item.on : item.off));
    for (int click = 1; click <= 2; ++click) {
      input->Click(label);
      const bool now = item.option(F());
      EXPECT_EQ(now, click == 1 ? !start : start);
      EXPECT_EQ(label.Caption(), Text(now ? item.on : item.off));
    }
  }
}

// The dialog's item and the unfolded inset row show the same option: one
// click flips it once, and both read alike afterwards.
TEST_F(TwoStateOptions, TheItemAndItsInsetRowFlipTheOptionOnce) {
  Form1& f = F();
  UnfoldInsetGroup();
  EXPECT_EQ(f.Label42.Caption(), QStringLiteral("Подчёркивать"));
  OpenOn(1, 3);
  input->Click(f.Label21);
  EXPECT_FALSE(f.dialog.InsetHoverUnderline);
  EXPECT_EQ(f.Label21.Caption(), QStringLiteral("Не подчёркивать"));
  EXPECT_EQ(f.Label42.Caption(), QStringLiteral("Не подчёркивать"));
  // With another section current only the inset row and the option change.
  f.panel.CurrentSection = 2;
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1121FMN3"));
  EXPECT_TRUE(f.dialog.InsetHoverUnderline);
  EXPECT_EQ(f.Label42.Caption(), QStringLiteral("Подчёркивать"));
  EXPECT_EQ(f.Label21.Caption(), QStringLiteral("Не подчёркивать"));
}

// Switching a highlight off gives the label its normal colour at once.
TEST_F(TwoStateOptions, SwitchingAHighlightOffRestylesAtOnce) {
  Form1& f = F();
  UnfoldInsetGroup();
  OpenOn(1, 3);
  input->Click(f.Label11);  // inset highlight on
  ASSERT_TRUE(f.dialog.InsetHoverHighlight);
  f.Label43.SetForeColor(forms::RGB(1, 2, 3));  // as a hover left it
  input->Click(f.Label11);
  EXPECT_FALSE(f.dialog.InsetHoverHighlight);
  EXPECT_EQ(f.Label43.ForeColor(), static_cast<forms::Colour>(f.dialog.InsetItemForeColor.AsLong()));

  OpenOn(1, 4);
  input->Click(f.Label52);  // dialog highlight on
  f.Label52.SetForeColor(forms::RGB(1, 2, 3));
  input->Click(f.Label52);
  EXPECT_FALSE(f.dialog.SupMenuHoverHighlight);
  EXPECT_EQ(f.Label52.ForeColor(), static_cast<forms::Colour>(f.dialog.SupMenuItemForeColor.AsLong()));
}

// The text window's background follows its item at once; the limiter waits
// for the next placing of the text window.
TEST_F(TwoStateOptions, TheTextBackgroundChangesAtOnce) {
  Form1& f = F();
  OpenOn(1, 2);
  ASSERT_EQ(f.Label19.BackStyle(), forms::Opaque);
  input->Click(f.Label12);
  EXPECT_EQ(f.Label19.BackStyle(), forms::Transparent);
  EXPECT_EQ(f.Label12.Caption(), QStringLiteral("Задний фон прозрачен"));
}

}  // namespace
}  // namespace appearancetest
