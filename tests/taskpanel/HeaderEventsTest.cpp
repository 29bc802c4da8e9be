// Hovering the section headers: the lit header, the notice arrow's glyph by
// the notice's state, and the tool tip describing the section's page.

#include "PrintedText.h"
#include "StartedWindow.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace taskpaneltest {
namespace {

class HeaderEvents : public support::StartedWindow {
 protected:
  void Hover(int s) {
    // Every hover starts from the reset.
    F().dialog.LabelMouseMove();
    // A move to where the pointer already is reaches nobody: come from
    // outside the panel.
    input->Move(F(), QPointF(F().Width() - 300, F().Height() - 300));
    input->Move(*Sec(s).button, QPointF(3300, 300));
  }
};

TEST_F(HeaderEvents, HoverLightsTheHeaderAndDescribesItsPage) {
  struct Case {
    int section, page;
    const char* tip;
  };
  const Case cases[] = {
      {1, 1, "Изменение фонового рисунка , указателя мыши , цвета фона"},
      {2, 1, "Настройка поведения видимых объектов и управление программой"},
      {2, 3, ""},
      {3, 2, "Выбор текста и управление чтением"},
      {4, 2, ""},
      {5, 1, "Авторизация пользователя в программе"},
      {5, 3, ""},
  };
  for (const Case& c : cases) {
    F().dialog.SectionPage[c.section] = c.page;
    Sec(c.section).button->SetToolTipText(QStringLiteral("старое"));
    Hover(c.section);
    EXPECT_EQ(Sec(c.section).button->BackStyle(), forms::Opaque) << c.section;
    EXPECT_TRUE(F().dialog.Hovered.IsSet(*F().panel.Sections(c.section).button));
    EXPECT_EQ(Sec(c.section).button->ToolTipText(), QString::fromUtf8(c.tip)) << c.section << "." << c.page;
  }
  // A page number outside 1..4 leaves the tool tip alone.
  F().dialog.SectionPage[1] = 7;
  Sec(1).button->SetToolTipText(QStringLiteral("старое"));
  Hover(1);
  EXPECT_EQ(Sec(1).button->ToolTipText(), QStringLiteral("старое"));
}

TEST_F(HeaderEvents, TheArrowOfAHoveredHeaderFollowsTheNotice) {
  struct Case {
    const char* name;
    int armed;       // section armed, 0: none
    int openBeside;  // notice panel open beside this section, 0: closed
    bool visible;
    const char* tag;
  };
  const Case cases[] = {
      {"not armed", 0, 0, false, ""},
      {"armed, panel closed", 2, 0, true, ">"},
      {"armed, panel open beside it", 2, 2, true, "<"},
      {"armed, panel open beside another", 2, 1, true, ">"},
  };
  for (const Case& c : cases) {
    F().panel.HideErrorText();
    F().panel.NoticeArmed = {};
    Sec(2).noticeArrow->SetVisible(false);
    if (c.armed) TaskPanelProbe::ShowErrorTextParam(F().panel, c.armed);
    if (c.openBeside) {
      F().panel.CurrentSectionHeader = Sec(c.openBeside).header;
      TaskPanelProbe::ShowErrorTextGeneral(F().panel);
    }
    Sec(2).noticeArrow->SetTag(QStringLiteral("-"));
    Hover(2);
    EXPECT_EQ(Sec(2).noticeArrow->Visible(), c.visible) << c.name;
    if (c.visible) {
      EXPECT_EQ(Sec(2).noticeArrow->Tag(), QString::fromUtf8(c.tag)) << c.name;
      EXPECT_EQ(support::GlyphShown(*Sec(2).noticeArrow), QString::fromUtf8(c.tag)) << c.name;
      EXPECT_EQ(Sec(2).noticeArrow->BackColor(), F().Label46.BackColor()) << c.name;
    }
  }
}

TEST_F(HeaderEvents, ClosedHeadersOfSectionsFiveAndSixDoNotLight) {
  F().shell.AuthorizationHeaderClosed = true;
  Hover(5);
  EXPECT_FALSE(F().dialog.Hovered.IsSet(F().Label91));
  EXPECT_EQ(Sec(5).button->BackStyle(), forms::Transparent);
  F().shell.AuthorizationHeaderClosed = false;
  Hover(5);
  EXPECT_TRUE(F().dialog.Hovered.IsSet(F().Label91));
  EXPECT_EQ(Sec(5).titleBox->BackColor(), Sec(5).button->BackColor()) << "the title box lights too";
}

}  // namespace
}  // namespace taskpaneltest
