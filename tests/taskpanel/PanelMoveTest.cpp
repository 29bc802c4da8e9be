// The panel options of page 2.1: the task panel's move to the other edge
// of the window, with the dialog, the notice panel and the text window
// following it, and the switch of the watch over the insets' height.

#include <QFile>
#include <QSet>

#include "ShellProbe.h"
#include "StartedWindow.h"
#include "TaskPanelProbe.h"
#include "TestFolders.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "reading/Reading.h"
#include "taskpanel/NoticeGeometry.h"
#include "taskpanel/TaskPanel.h"

namespace taskpaneltest {
namespace {

const char* const ToRight = "Расположить панель задач в правой части экрана";
const char* const ToLeft = "Расположить панель задач в левой части экрана";
const char* const PanelLeftRow = "Панель находится слева";
const char* const PanelRightRow = "Панель находится справа";
const char* const EndOfTextMessage = "Чтение текста окончено  ...";

QString U(const char* text) { return QString::fromUtf8(text); }

class PanelMove : public support::StartedWindow {
 protected:
  void SetUp() override {
    StartedWindow::SetUp();
    // Long enough that no real tick of the reading falls into a gesture.
    F().HScroll3.SetMax(5000);
    F().HScroll3.SetValue(5000);
    F().reading.ChangeTimeNumericData();
  }

  double RightDock() { return F().Width() - F().Picture1.Width() - 120; }

  // A text opened through page 3.2 and read; the dialog closed again.
  void StartReading() {
    OpenPage(3, 2);
    ASSERT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
    services.fileDialog.Answer(support::FixturePath(QStringLiteral("reading/рассказ.txt")));
    input->Click(F().Label16);
    if (DialogOpen()) ClickHeader(3);
    ASSERT_TRUE(F().ReadTimer.Enabled());
  }

  // The item of page 2.1 that moves the panel, clicked in the open dialog.
  void ClickMoveItem() {
    ASSERT_NO_FATAL_FAILURE(OpenPage(2, 1));
    input->Click(F().Label18);
    EXPECT_TRUE(Logged("LABEL18\tCLICK"));
  }

  // The panel docked on the given side, its flags and its item telling so.
  void ExpectDocked(bool right) {
    EXPECT_EQ(F().Picture1.Left(), right ? RightDock() : 120);
    EXPECT_EQ(F().Picture1.Top(), 120);
    EXPECT_TRUE(TaskPanelProbe::IsDocked(F().panel));
    EXPECT_EQ(F().panel.TaskPanelOnRight, right);
    EXPECT_EQ(F().panel.DialogOpensLeft, right);
    EXPECT_FALSE(TaskPanelProbe::PanelMoving(F().panel));
  }

  // The dialog open beside section s's header, on the panel's free side.
  void ExpectDialogBeside(int s, bool right) {
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(F().Picture6.Top(), AnchorTop(s));
    if (right) {
      // Moving the dialog is locked from start-up: it stands at the panel,
      // its right edge 120 twips from it (less the last width step, which
      // the opening cuts back after its last pass).
      const double rightEdge = F().Picture6.Left() + F().Picture6.Width();
      EXPECT_LE(rightEdge, F().Picture1.Left() - 120) << "left of the panel";
      EXPECT_GE(rightEdge, F().Picture1.Left() - 120 - 60) << "beside it";
    } else {
      EXPECT_EQ(F().Picture6.Left(), AnchorLeft());
    }
  }

  // The text window in the free area beside the panel.
  void ExpectTextBeside(bool right) {
    const forms::Label& text = F().Label19;
    EXPECT_TRUE(text.Visible());
    if (right) {
      EXPECT_GE(text.Left(), 120);
      EXPECT_LE(text.Left() + text.Width(), F().Picture1.Left() - 120);
    } else {
      EXPECT_GE(text.Left(), F().Picture1.Left() + F().Picture1.Width() + 120);
      EXPECT_LE(text.Left() + text.Width(), F().Width() - 120);
    }
  }

  // The end-of-text notice open beside section 3's header.
  void ShowNotice() {
    if (!TaskPanelProbe::NoticeOpen(F().panel, 3))
      F().panel.RaiseArmedNotice(3, QStringLiteral("1302_SR"), U(EndOfTextMessage));
    ASSERT_TRUE(TaskPanelProbe::NoticeOpen(F().panel, 3));
    ASSERT_EQ(F().Picture36.Width(), taskpanel::NoticeOpenWidth);
  }

  // Records every place the panel passes through while it slides.
  void WatchSlide() {
    places.clear();
    forms::Pacing::SetPassHook([this] {
      const double left = F().Picture1.Left();
      if (places.isEmpty() || places.last() != left) places << left;
      if (TaskPanelProbe::PanelMoving(F().panel) && left != 120 && left != RightDock()) {
        // On its way the dialog and the notice panel are closed, the reading
        // stopped, and the dialog's side is still the old one.
        EXPECT_FALSE(F().Picture6.Visible());
        EXPECT_FALSE(F().Picture36.Visible());
        EXPECT_FALSE(F().ReadTimer.Enabled());
        EXPECT_NE(F().panel.DialogOpensLeft, F().panel.TaskPanelOnRight);
      }
    });
  }
  // The slide went in whole steps of `step` twips from one edge to the other.
  void ExpectSlid(double from, double to, double step) {
    ASSERT_GE(places.size(), 3) << "the panel jumped instead of sliding";
    EXPECT_EQ(places.first(), from);
    EXPECT_EQ(places.last(), to);
    for (qsizetype i = 1; i + 1 < places.size(); ++i)
      EXPECT_EQ(std::abs(places[i] - places[i - 1]), step) << "step " << i;
  }

  QList<double> places;
};

TEST_F(PanelMove, TheItemMovesThePanelAcrossAndBackWithTheDialogAndTheReading) {
  StartReading();
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "to the right" : "back to the left");
    ASSERT_NO_FATAL_FAILURE(OpenPage(2, 1));
    ASSERT_EQ(F().Label18.Caption(), U(right ? ToRight : ToLeft));
    const double from = F().Picture1.Left();
    WatchSlide();
    input->Click(F().Label18);
    forms::Pacing::SetPassHook({});
    EXPECT_TRUE(Logged("LABEL18\tCLICK"));
    ExpectSlid(from, right ? RightDock() : 120, 30);
    ExpectDocked(right);
    // The dialog opened again on the page it showed, on the new side.
    ExpectDialogBeside(2, right);
    EXPECT_EQ(F().Label18.Caption(), U(right ? ToLeft : ToRight));
    // The dialog pauses the reading; closed, it lets the reading go on in
    // the free area beside the panel.
    ClickHeader(2);
    EXPECT_FALSE(F().Picture6.Visible());
    EXPECT_TRUE(F().ReadTimer.Enabled());
    ExpectTextBeside(right);
  }
}

TEST_F(PanelMove, TheNoticePanelSlidesOutAgainBesideItsHeaderOnTheNewSide) {
  StartReading();
  // The inset row shows the option; the notice stands open beside header 3.
  F().Label61.SetCaption(U(PanelLeftRow));
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "to the right" : "back to the left");
    ShowNotice();
    WatchSlide();
    F().dialog.handlers.Run(QStringLiteral("OpenMenu1218SMN1"));  // as the inset row runs it
    forms::Pacing::SetPassHook({});
    ExpectDocked(right);
    EXPECT_EQ(F().Label61.Caption(), U(right ? PanelRightRow : PanelLeftRow));
    const forms::PictureBox& notice = F().Picture36;
    EXPECT_TRUE(notice.Visible());
    EXPECT_EQ(notice.Width(), taskpanel::NoticeOpenWidth);
    EXPECT_EQ(notice.Top(), AnchorTop(3));
    if (right)
      EXPECT_EQ(notice.Left() + notice.Width(), F().Width() - F().Picture1.Width() - 240);
    else
      EXPECT_EQ(notice.Left(), AnchorLeft());
    EXPECT_TRUE(F().Label27.Visible());
    EXPECT_EQ(F().Label27.Caption(), U(EndOfTextMessage));
    EXPECT_TRUE(TaskPanelProbe::NoticeOpen(F().panel, 3));
    EXPECT_TRUE(F().ReadTimer.Enabled()) << "the reading goes on after the move";
    ExpectTextBeside(right);
  }
}

TEST_F(PanelMove, AMoveRequestedDuringAMoveIsRefused) {
  F().Label61.SetCaption(U(PanelLeftRow));
  int requests = 0;
  OnceDuringPasses([&] { return F().Picture1.Left() > 1000; },
                   [&] {
                     ++requests;
                     F().dialog.handlers.Run(QStringLiteral("OpenMenu1218SMN1"));  // the inset row, clicked on the way
                   });
  ClickMoveItem();
  forms::Pacing::SetPassHook({});
  ASSERT_EQ(requests, 1);
  ExpectDocked(true);
  EXPECT_EQ(F().Label61.Caption(), U(PanelRightRow));
  ExpectDialogBeside(2, true);
  EXPECT_EQ(F().Label18.Caption(), U(ToLeft));

  // The next request, after the move, is served.
  input->Click(F().Label18);
  ExpectDocked(false);
  EXPECT_EQ(F().Label61.Caption(), U(PanelLeftRow));
  ExpectDialogBeside(2, false);
}

// A move asked for by the inset row while that row's own move slides: the
// second click, the same control and event in the same second, is refused
// and still leaves its own line in the action log file.
TEST_F(PanelMove, ARefusedRowClickLeavesItsOwnLineInTheLog) {
  F().panel.PinnedFrameFlags(2, 1, 2) = true;
  F().panel.OpenSectionOnPage(2, 1);
  forms::Label& slot = *Sec(2).slots[1];
  ASSERT_TRUE(slot.Visible());
  input->Click(slot);
  forms::Label& row = F().Label61;
  ASSERT_TRUE(row.Visible());
  ASSERT_EQ(row.Caption(), U(PanelLeftRow));

  int refused = 0;
  OnceDuringPasses([&] { return TaskPanelProbe::PanelMoving(F().panel) && F().Picture1.Left() > 1000; },
                   [&] {
                     ++refused;
                     input->Click(row);
                   });
  input->Click(row);
  forms::Pacing::SetPassHook({});
  ASSERT_EQ(refused, 1);
  ExpectDocked(true);
  EXPECT_EQ(row.Caption(), U(PanelRightRow));

  QFile file(ShellProbe::DataFolder(F().shell) + QStringLiteral("/System/ErrorList"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  const QByteArray rowLine = "\t0\tLABEL61\tCLICK\r";
  EXPECT_EQ(lines.count(rowLine), 2) << "the click that moved and the refused one";
  // The lines above the log's closing empty line: the two clicks are the newest.
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[lines.size() - 4], rowLine);
  EXPECT_EQ(lines[lines.size() - 3], rowLine);

  // An ordinary repeat, served, still adds no line.
  input->Click(row);
  ExpectDocked(false);
  file.seek(0);
  EXPECT_EQ(file.readAll().split('\n').count(rowLine), 2);
}

TEST_F(PanelMove, AReadingTheUserPausedStaysPaused) {
  // The dialog is set not to pause the reading, so that only the user's
  // own pause holds it.
  ASSERT_NO_FATAL_FAILURE(OpenPage(2, 1));
  input->Click(F().Label9);
  ASSERT_FALSE(F().dialog.SupMenuPausesReading);
  StartReading();
  ASSERT_NO_FATAL_FAILURE(OpenPage(3, 2));
  ASSERT_EQ(F().Label22.Caption(), QStringLiteral("Приостановить чтение"));
  input->Click(F().Label22);
  ASSERT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
  ASSERT_TRUE(F().reading.ReadingPaused);
  ASSERT_FALSE(F().ReadTimer.Enabled());

  ClickMoveItem();
  ExpectDocked(true);
  EXPECT_TRUE(F().reading.ReadingPaused);
  EXPECT_FALSE(F().ReadTimer.Enabled());
  // Page 3.2 still offers to resume, and one click does.
  ASSERT_NO_FATAL_FAILURE(OpenPage(3, 2));
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
  input->Click(F().Label22);
  EXPECT_TRUE(F().ReadTimer.Enabled());
  EXPECT_FALSE(F().reading.ReadingPaused);
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Приостановить чтение"));
}

// The pass counter is shared: a move that starts while it stands above the
// move's threshold (left there by an animation of a higher one) still
// slides, step by step.
TEST_F(PanelMove, ASlideStartingAboveItsThresholdStillSteps) {
  F().dialog.DropSpeed = 1;
  bool raised = false;
  WatchSlide();
  const auto watch = [this, &raised] {
    if (!raised && TaskPanelProbe::PanelMoving(F().panel) && !F().Picture6.Visible() && F().Picture1.Left() == 120) {
      raised = true;
      F().AnimationPassCounter = 150;
    }
  };
  const auto record = [this] {
    const double left = F().Picture1.Left();
    if (places.isEmpty() || places.last() != left) places << left;
  };
  forms::Pacing::SetPassHook([&] {
    watch();
    record();
  });
  ClickMoveItem();
  forms::Pacing::SetPassHook({});
  ASSERT_TRUE(raised);
  ExpectSlid(120, RightDock(), 60);
  ExpectDocked(true);
}

// Every move request toggles the side; the inset row's caption follows
// when it shows the option, and tells the side itself.
TEST_F(PanelMove, TheRowCaptionFollowsTheSide) {
  struct Case {
    const char* before;
    bool right;  // where the panel ends
    const char* after;
  };
  const Case cases[] = {
      {PanelLeftRow, true, PanelRightRow},
      {PanelRightRow, false, PanelLeftRow},
      // The row shows another slot's item: it stays, the side toggles.
      {"Выбрать цвет фона", true, "Выбрать цвет фона"},
      {"Выбрать цвет фона", false, "Выбрать цвет фона"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    F().Label61.SetCaption(U(c.before));
    F().dialog.handlers.Run(QStringLiteral("OpenMenu1218SMN1"));
    ExpectDocked(c.right);
    EXPECT_EQ(F().Label61.Caption(), U(c.after));
  }
}

TEST_F(PanelMove, TheHeightWatchSwitchesWithItsCaptionsAndTheKeeperObeys) {
  // Section 1 shows an open slot and the panel has no room left below.
  const taskpanel::Section& one = Sec(1);
  one.rows[0]->SetCaption(QStringLiteral("Пункт"));
  one.rows[0]->SetVisible(true);
  auto keeperRuns = [&] {
    one.rows[0]->SetVisible(true);
    F().insets.LastOpenedSlot = 211;
    F().insets.OpenedSlotHistory = {};
    F().insets.OpenedSlotHistory[5] = 111;
    F().insets.OpenSlotExtraHeight = 100000;
    F().insets.CheckHideInfMenu();
    return !one.rows[0]->Visible();  // it closed the open slot
  };
  ASSERT_TRUE(keeperRuns()) << "watched at start";

  struct Case {
    const char* rowBefore;
    bool off;
    const char* item;
    const char* rowAfter;
  };
  const Case cases[] = {
      {"Следить за общей высотой", true, "Не следить за общей высотой информационных вставок",
       "Не следить за общей высотой"},
      {"Не следить за общей высотой", false, "Следить за общей высотой информационных вставок",
       "Следить за общей высотой"},
      {"Пункт", true, "Не следить за общей высотой информационных вставок", "Пункт"},
      {"Пункт", false, "Следить за общей высотой информационных вставок", "Пункт"},
  };
  ASSERT_NO_FATAL_FAILURE(OpenPage(2, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowBefore);
    F().Label60.SetCaption(U(c.rowBefore));
    input->Click(F().Label16);
    EXPECT_TRUE(Logged("LABEL16\tCLICK"));
    EXPECT_EQ(F().panel.InsetHeightWatchOff, c.off);
    EXPECT_EQ(F().Label16.Caption(), U(c.item));
    EXPECT_EQ(F().Label60.Caption(), U(c.rowAfter));
    EXPECT_TRUE(DialogOpen()) << "nothing else happens";
    EXPECT_EQ(keeperRuns(), !c.off);
  }
}

// The item's caption belongs to page 2.1: run from the inset row while the
// dialog shows another page, the option leaves the dialog's items alone.
TEST_F(PanelMove, FromTheInsetRowTheDialogsItemsKeepTheirCaptions) {
  ASSERT_NO_FATAL_FAILURE(OpenPage(3, 2));
  const QString sixteen = F().Label16.Caption(), eighteen = F().Label18.Caption();
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1216SMN1"));
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1218SMN1"));
  EXPECT_TRUE(F().panel.InsetHeightWatchOff);
  ExpectDocked(true);
  EXPECT_EQ(F().Label16.Caption(), sixteen);
  EXPECT_EQ(F().Label18.Caption(), eighteen);
  ExpectDialogBeside(3, true);
}

}  // namespace
}  // namespace taskpaneltest
