// The notice panel: raised beside a header with its section's message,
// closed by the arrow or the close button, overtaken by the dialog.

#include "PrintedText.h"
#include "StartedWindow.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "taskpanel/NoticeGeometry.h"
#include "taskpanel/TaskPanel.h"

namespace taskpaneltest {
namespace {

// Each test brings the panel to a state by a raise, a click, a pointer move or a direct call, then
// checks it, mostly through OpenBeside or PanelClosed. One picture with one label and one close
// button serves the sections in turn, while the armed flag and the code are kept per section,
// apart from which notice is open. That is why closing by the arrow and dismissing by the button
// end differently. Slides run inside the call that starts them, so checks can follow directly, and
// a pass hook is the way to watch or disturb a slide midway.
const char* const LogInMessage = "Необходимо произвести авторизацию пользователя ...";
const char* const EndOfTextMessage = "Чтение текста окончено  ...";

class NoticePanel : public support::StartedWindow {
 protected:
  // Raises a notice as the page-2.2 items do.
  void Raise(int s, const char* message, const char* code) {
    TaskPanelProbe::ShowErrorTextParam(F().panel, s);
    F().Label27.SetCaption(QString::fromUtf8(message));
    F().panel.NoticeCode[s] = QString::fromLatin1(code);
    // The last call takes no section number, so whatever depends on the section has to be in place
    // before it.
    F().panel.CurrentSectionHeader = Sec(s).header;
    TaskPanelProbe::ShowErrorTextGeneral(F().panel);
  }
  bool OpenBeside(int s) {
    // The exact width rejects a slide that stopped short. AnchorLeft makes this check fit a task
    // panel docked left; with the panel docked right the notice keeps its right edge fixed
    // instead.
    const auto& p = F().Picture36;
    return p.Visible() && p.Width() == taskpanel::NoticeOpenWidth && p.Top() == AnchorTop(s) &&
           p.Left() == AnchorLeft() && F().Label27.Visible() && F().Picture38.Visible() &&
           F().Picture38.Left() == 6900 && TaskPanelProbe::NoticeOpenSection(F().panel) == s &&
           TaskPanelProbe::NoticeOpen(F().panel, s);
  }
  bool PanelClosed() {
    // The width is an upper bound because the resting width varies with DropSpeed. Section 0 means
    // that no notice is open.
    return !F().Picture36.Visible() && F().Picture36.Width() <= taskpanel::NoticeClosedWidth &&
           TaskPanelProbe::NoticeOpenSection(F().panel) == 0;
  }
};

TEST_F(NoticePanel, ARaiseSlidesThePanelOutBesideTheHeaderWithTheMessage) {
  Raise(2, LogInMessage, "1202_07_UA");
  EXPECT_TRUE(OpenBeside(2));
  EXPECT_EQ(F().Label27.Caption(), QString::fromUtf8(LogInMessage));
  EXPECT_TRUE(F().panel.NoticeArmed[2]);
  EXPECT_TRUE(Sec(2).noticeArrow->Visible());
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(TaskPanelProbe::NoticeOpen(F().panel, s), s == 2) << s;
}

TEST_F(NoticePanel, TheArrowClosesAndReopensItsOwnNotice) {
  Raise(2, LogInMessage, "1202_07_UA");
  input->Click(*Sec(2).noticeArrow);
  EXPECT_TRUE(Logged("PICTURE31\t\tCLICK"));
  EXPECT_TRUE(PanelClosed());
  // The arrow only folds the panel away. The section stays armed, so its arrow remains and can
  // bring the same message back.
  EXPECT_TRUE(F().panel.NoticeArmed[2]) << "still armed";
  EXPECT_TRUE(Sec(2).noticeArrow->Visible());
  EXPECT_EQ(Sec(2).noticeArrow->Tag(), QStringLiteral(">"));

  input->Click(*Sec(2).noticeArrow);
  EXPECT_TRUE(OpenBeside(2));
  EXPECT_EQ(F().Label27.Caption(), QString::fromUtf8(LogInMessage));
}

TEST_F(NoticePanel, TheCloseButtonDismissesTheNotice) {
  Raise(3, EndOfTextMessage, "1302_SR");
  input->Click(F().Picture38);
  EXPECT_TRUE(Logged("PICTURE38\t\tCLICK"));
  EXPECT_TRUE(PanelClosed());
  // Unlike the arrow, the button disarms the section, which also takes its arrow away.
  EXPECT_FALSE(F().panel.NoticeArmed[3]);
  EXPECT_FALSE(Sec(3).noticeArrow->Visible());
  EXPECT_EQ(F().panel.NoticeCode[3], QStringLiteral("1302_SR")) << "codes are kept";
}

TEST_F(NoticePanel, EachArrowShowsItsOwnSectionsMessage) {
  Raise(2, LogInMessage, "1202_07_UA");
  Raise(3, EndOfTextMessage, "1302_SR");
  EXPECT_TRUE(OpenBeside(3));
  EXPECT_FALSE(TaskPanelProbe::NoticeOpen(F().panel, 2)) << "the panel left header 2";
  struct Step {
    int section;
    const char* message;
  };
  // The order matters: section 3 is open at this point, so a first click on its own arrow would
  // close it. Starting with 2 makes each click a switch to the other section.
  for (const Step step : {Step{2, LogInMessage}, Step{3, EndOfTextMessage}, Step{2, LogInMessage}}) {
    input->Click(*Sec(step.section).noticeArrow);
    EXPECT_TRUE(OpenBeside(step.section)) << step.section;
    EXPECT_EQ(F().Label27.Caption(), QString::fromUtf8(step.message)) << step.section;
  }
}

// An armed arrow shows what its click does: ">" while its notice is not
// the one open, "<" while it is; also after the panel has moved to another
// header and after the hover looks have been reset.
TEST_F(NoticePanel, EachArmedArrowShowsWhatItsClickDoes) {
  auto raise = [&](int s, const char* message) {
    TaskPanelProbe::ShowErrorTextParam(F().panel, s);
    F().panel.RaiseNotice(s, QString::fromUtf8(message));
  };
  // The first glyph is for arrow 2, the second for arrow 3. The glyph on show and the Tag must
  // agree, and both arrows stay visible because both sections remain armed.
  auto glyphs = [&](const char* two, const char* three, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(support::GlyphShown(*Sec(2).noticeArrow), QString::fromLatin1(two));
    EXPECT_EQ(Sec(2).noticeArrow->Tag(), QString::fromLatin1(two));
    EXPECT_EQ(support::GlyphShown(*Sec(3).noticeArrow), QString::fromLatin1(three));
    EXPECT_EQ(Sec(3).noticeArrow->Tag(), QString::fromLatin1(three));
    EXPECT_TRUE(Sec(2).noticeArrow->Visible());
    EXPECT_TRUE(Sec(3).noticeArrow->Visible());
  };
  raise(2, LogInMessage);
  raise(3, EndOfTextMessage);
  ASSERT_TRUE(OpenBeside(3));
  glyphs(">", "<", "the panel moved to header 3");

  input->Click(*Sec(2).noticeArrow);
  ASSERT_TRUE(OpenBeside(2));
  glyphs("<", ">", "arrow 2 clicked");

  // Each hover of a header or an arrow, ended by the pointer moving on
  // over the bare window.
  struct Hover {
    const char* name;
    forms::Control* control;
  };
  const Hover hovers[] = {
      {"header 3", Sec(3).button},
      {"arrow 3", Sec(3).noticeArrow},
      {"header 2", Sec(2).button},
      {"arrow 2", Sec(2).noticeArrow},
  };
  for (const Hover& h : hovers) {
    input->Move(*h.control, QPointF(60, 60));
    if (h.control == Sec(3).noticeArrow) {
      EXPECT_EQ(support::GlyphShown(*Sec(3).noticeArrow), QStringLiteral(">")) << "hovered, a click shows it";
      EXPECT_EQ(Sec(3).noticeArrow->ToolTipText(), QStringLiteral("Показать дополнительную информацию"));
    }
    input->Move(F(), QPointF(F().Width() - 300, F().Height() - 300));
    ASSERT_TRUE(OpenBeside(2)) << h.name;
    glyphs("<", ">", h.name);
  }

  input->Click(*Sec(2).noticeArrow);
  ASSERT_TRUE(PanelClosed());
  glyphs(">", ">", "the panel closed");
}

TEST_F(NoticePanel, SlidesEndAtTheirWidthsForEverySpeed) {
  struct Case {
    int speed;
    double closedWidth;
  };
  // The rounds share one panel, so the raise at speed 2 follows a close that ended at 15, and the
  // one at speed 4 a close that ended at 45. The open width must come out the same each time.
  for (const Case c : {Case{1, 15}, Case{2, 45}, Case{4, 60}}) {
    F().dialog.DropSpeed = c.speed;
    Raise(1, LogInMessage, "1102_07_UA");
    EXPECT_TRUE(OpenBeside(1)) << c.speed;
    F().panel.HideErrorText();
    EXPECT_TRUE(PanelClosed()) << c.speed;
    EXPECT_EQ(F().Picture36.Width(), c.closedWidth) << c.speed;
  }
}

TEST_F(NoticePanel, DockedRightThePanelGrowsLeftOfTheTaskPanel) {
  F().Picture1.SetLeft(F().Width() - F().Picture1.Width() - 120);
  F().panel.TaskPanelOnRight = true;
  // The 240 is the panel's 120 margin to the window plus a gap of 120. With a window of 15000 and
  // a panel of 3000, the panel starts at 11880 and the notice ends at 11760.
  const double rightEdge = F().Width() - F().Picture1.Width() - 240;
  F().Picture36.SetLeft(rightEdge - F().Picture36.Width());
  forms::Pacing::SetPassHook([&] {
    const auto& p = F().Picture36;
    // Widths up to 60 are left out, as a closed panel may rest there. Above that, each pass must
    // move the left edge by exactly what the width gained or lost.
    if (p.Visible() && p.Width() > 60) {
      ASSERT_EQ(p.Left() + p.Width(), rightEdge);
    }
  });
  Raise(4, LogInMessage, "1402_07_UA");
  F().panel.HideErrorText();
  // The hook holds references to locals of this test, so it must be gone before they are.
  forms::Pacing::SetPassHook({});
  EXPECT_TRUE(PanelClosed());
}

TEST_F(NoticePanel, TheDialogOpeningDuringASlideOutClosesThePanel) {
  // The header click lands inside the Raise below, at a pass where the panel is wider than 1000,
  // so the slide has to give way while it is still running.
  OnceDuringPasses([&] { return F().Picture36.Width() > 1000; }, [&] { ClickHeader(1); });
  Raise(3, EndOfTextMessage, "1302_SR");
  forms::Pacing::SetPassHook({});
  EXPECT_TRUE(PanelClosed());
  // PanelClosed looks only at the picture and the open section, so the label and the button are
  // checked on their own.
  EXPECT_FALSE(F().Label27.Visible());
  EXPECT_FALSE(F().Picture38.Visible());
  EXPECT_TRUE(F().Picture6.Visible()) << "the dialog opened";
  EXPECT_EQ(F().dialog.SupMenuSection, 1);
}

TEST_F(NoticePanel, ASlideThatNeverStepsStillEnds) {
  // Something keeps resetting the shared pass counter on every pass.
  forms::Pacing::SetPassHook([&] { F().AnimationPassCounter = 0; });
  // Raise returns only when its slide is over, so a slide waiting for the counter alone would hang
  // here.
  Raise(2, LogInMessage, "1202_07_UA");
  forms::Pacing::SetPassHook({});
  EXPECT_TRUE(OpenBeside(2));
}

TEST_F(NoticePanel, WithdrawingTheEndOfTextNoticeDisarmsIt) {
  Raise(3, EndOfTextMessage, "1302_SR");
  F().panel.WithdrawNotice(3);
  EXPECT_TRUE(PanelClosed());
  EXPECT_FALSE(F().panel.NoticeArmed[3]);
  EXPECT_FALSE(Sec(3).noticeArrow->Visible());
  // A later hover of the header does not bring the arrow back.
  input->Move(*Sec(3).button, QPointF(3300, 300));
  EXPECT_FALSE(Sec(3).noticeArrow->Visible());
}

TEST_F(NoticePanel, TheCloseButtonStaysInPlaceWhenThePanelIsRelaidOut) {
  Raise(2, LogInMessage, "1202_07_UA");
  F().panel.ErrorLabelsPosition();
  EXPECT_EQ(F().Picture38.Left(), 6900);
  F().panel.HideErrorText();
  F().panel.ErrorLabelsPosition();
  // Closed, the button's place follows the task panel's width: 4000 would give 3685. Open, it
  // stays at 6900.
  EXPECT_EQ(F().Picture38.Left(), F().Picture1.Width() - 315);
}

TEST_F(NoticePanel, TheEndOfTextMessageNamesTheTextInItsToolTip) {
  F().reading.TextDisplayName = QStringLiteral("Рассказ");
  Raise(3, EndOfTextMessage, "1302_SR");
  input->Move(F().Label27);
  EXPECT_EQ(F().Label27.ToolTipText(), QStringLiteral("Рассказ"));
  // Section 2's notice keeps its own (empty) tool tip.
  Raise(2, LogInMessage, "1202_07_UA");
  // The pointer is not moved onto the label again before this check or the last one, so the tip
  // has to change together with the message.
  EXPECT_EQ(F().Label27.ToolTipText(), QString());
  input->Click(*Sec(3).noticeArrow);
  EXPECT_EQ(F().Label27.ToolTipText(), QStringLiteral("Рассказ"));
}

}  // namespace
}  // namespace taskpaneltest
