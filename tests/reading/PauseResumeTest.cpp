// Pause and resume: the items of page 3.2, the dialog's pause and the
// placement's resume rule, closing a text, and a panel move.

#include "ReadingFixture.h"

namespace readingtest {
namespace {

class PauseResume : public ReadingFixture {
 protected:
  void SetUp() override {
    ReadingFixture::SetUp();
    ShowReadingPage(2);
    SetChars(15);
    OpenFile(Fixture(QStringLiteral("вечер.txt")));
    ASSERT_TRUE(TimersRun());
  }
  // The dialog opens (with its pause) and closes (placing the window).
  void OpenAndCloseDialog() {
    R().StopStartReadText();
    R().TextPosition();
  }
};

TEST_F(PauseResume, PauseAndResumeItemsSwitchTimersAndCaptions) {
  F().Label32.SetCaption(QStringLiteral("Приостановить чтение"));
  Run("OpenMenu1322TMN2");
  EXPECT_FALSE(TimersRun());
  EXPECT_TRUE(R().ReadingPaused);
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
  EXPECT_EQ(F().Label32.Caption(), QStringLiteral("Возобновить чтение"));
  EXPECT_TRUE(F().Label19.Visible()) << "the paused text stays on the screen";
  Run("OpenMenu1322TMN2");
  EXPECT_TRUE(TimersRun());
  EXPECT_FALSE(R().ReadingPaused);
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Приостановить чтение"));
  EXPECT_EQ(F().Label32.Caption(), QStringLiteral("Приостановить чтение"));
}

TEST_F(PauseResume, TheDialogPausesARunningReadingAndItsClosingResumesIt) {
  OpenAndCloseDialog();
  EXPECT_TRUE(TimersRun());
  EXPECT_FALSE(R().ReadingPausedByDialog);
  EXPECT_FALSE(R().ReadingPaused);
}

TEST_F(PauseResume, AUsersPauseOutlastsTheDialog) {
  Run("OpenMenu1322TMN2");
  OpenAndCloseDialog();
  EXPECT_FALSE(TimersRun());
  EXPECT_TRUE(R().ReadingPaused);
}

TEST_F(PauseResume, AnOldRecordOfARunningReadingDoesNotResumeALaterPause) {
  // A drag while reading records that the reading ran; the drop resumes it.
  F().Label19.DragOver(F().Label19, 0, 0, 0);
  F().Label19.DragDrop(F().Label19, 0, 0);
  ASSERT_TRUE(TimersRun());
  // The user pauses; later placements leave the pause alone.
  Run("OpenMenu1322TMN2");
  R().TextPosition();
  EXPECT_FALSE(TimersRun());
  OpenAndCloseDialog();
  EXPECT_FALSE(TimersRun());
  // A dialog that paused the reading resumes it once, not twice.
  Run("OpenMenu1322TMN2");
  OpenAndCloseDialog();
  ASSERT_TRUE(TimersRun());
  Run("OpenMenu1322TMN2");
  R().TextPosition();
  EXPECT_FALSE(TimersRun());
}

TEST_F(PauseResume, ClosingInsideTheDialogLeavesNoWindowToComeBack) {
  R().StopStartReadText();
  Run("OpenMenu1316TMN2");
  EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
  R().TextPosition();
  EXPECT_FALSE(TimersRun());
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_FALSE(F().Shape1.Visible());
  EXPECT_FALSE(F().Picture29.Visible());
}

TEST_F(PauseResume, NoWindowReappearsAfterTheEndOfTheText) {
  Run("OpenMenu1322TMN2");
  Run("OpenMenu1322TMN2");
  for (int i = 0; i < 6; ++i) Tick();
  ASSERT_FALSE(R().TextOpen);
  // The next dialog and every later placement find no text to show.
  OpenAndCloseDialog();
  R().StopReading();
  R().TextPosition();
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_FALSE(F().Shape1.Visible());
  EXPECT_FALSE(TimersRun());
}

TEST_F(PauseResume, PauseThenCloseKeepsResumeCaptionUntilTheNextOpening) {
  Run("OpenMenu1322TMN2");
  Run("OpenMenu1316TMN2");
  EXPECT_FALSE(R().TextOpen);
  EXPECT_FALSE(R().ReadingPaused);
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
  // The pause item with no text open opens one.
  services.fileDialog.Answer(Fixture(QStringLiteral("short.txt")));
  Run("OpenMenu1322TMN2");
  EXPECT_TRUE(R().TextOpen);
  EXPECT_TRUE(TimersRun());
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Приостановить чтение"));
}

TEST_F(PauseResume, ANumberChangeWhilePausedByTheDialogKeepsThePause) {
  R().StopStartReadText();
  SetChars(40);
  EXPECT_FALSE(TimersRun());
  R().TextPosition();
  EXPECT_TRUE(TimersRun());
}

TEST_F(PauseResume, APanelMoveResumesARunningReadingAndKeepsAUsersPause) {
  R().PauseForPanelMove();
  EXPECT_FALSE(TimersRun());
  R().TextPosition();
  EXPECT_TRUE(TimersRun());
  Run("OpenMenu1322TMN2");
  R().PauseForPanelMove();
  EXPECT_TRUE(R().ReadingPaused);
  R().TextPosition();
  EXPECT_FALSE(TimersRun());
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
}

}  // namespace
}  // namespace readingtest
