// The reading and the drop-down dialog through the real dialog: a click on
// section 3's header opens it and a second click closes it; the dialog
// options decide whether it pauses the reading and whether it makes way for
// a reading that starts or resumes; the items of page 3.2 clicked in the
// open dialog open, pause, resume and close the text.

#include "ReadingWindow.h"
#include "dialog/Dialog.h"

namespace readingtest {
namespace {

const QString OpenItem = QStringLiteral("Открыть читаемый файл");
const QString CloseItem = QStringLiteral("Закрыть читаемый файл");
const QString PauseItem = QStringLiteral("Приостановить чтение");
const QString ResumeItem = QStringLiteral("Возобновить чтение");

class DialogPause : public ReadingWindow {
 protected:
  // The вечер text read 15 characters at a time, its first window shown.
  void ReadEvening() {
    OpenFile(Fixture(QStringLiteral("вечер.txt")));
    Tick();
    ASSERT_EQ(F().Label19.Caption(), QStringLiteral("Мальчик долго "));
    ASSERT_TRUE(TimersRun());
  }
  // Where the placement puts a flat window dropped over the task panel.
  double FreeLeft() { return F().Picture1.Width() + 240; }
};

TEST_F(DialogPause, TheDialogPausesOrNotAndItsClosingPlacesTheTextAndResumes) {
  const struct {
    const char* name;
    bool pauses;  // "Приостанавливать чтение" (the start value) or "Не останавливать чтение"
  } cases[] = {{"pausing", true}, {"not stopping", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (F().dialog.SupMenuPausesReading != c.pauses) Run("OpenMenu1209SMN1");
    ASSERT_EQ(F().dialog.SupMenuPausesReading, c.pauses);
    ReadEvening();

    ClickHeader(3);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(TimersRun(), !c.pauses);
    EXPECT_EQ(R().ReadingPaused, c.pauses);
    EXPECT_TRUE(R().ReadingPausedByDialog) << "the dialog opened over a running reading";
    EXPECT_TRUE(F().Label19.Visible()) << "the text stays on the screen";
    if (!c.pauses) {
      // The reading goes on under the open dialog.
      Tick();
      EXPECT_EQ(F().Label19.Caption(), QStringLiteral("читал "));
    }
    // Meanwhile the window has come to stand over the task panel.
    F().Label19.SetLeft(0);

    ClickHeader(3);
    ASSERT_TRUE(DialogClosed());
    EXPECT_TRUE(TimersRun());
    EXPECT_FALSE(R().ReadingPaused);
    EXPECT_FALSE(R().ReadingPausedByDialog);
    EXPECT_EQ(F().Label22.Caption(), PauseItem);
    EXPECT_EQ(F().Label19.Left(), FreeLeft()) << "placed again when the dialog closed";
    EXPECT_EQ(F().Shape1.Left(), FreeLeft());
    Run("OpenMenu1316TMN2");  // closed for the next case
  }
}

TEST_F(DialogPause, ThePageItemsOpenPauseResumeAndCloseTheTextInTheOpenDialog) {
  OpenReadingControl();
  EXPECT_EQ(F().Label22.Caption(), ResumeItem) << "no text: nothing to pause";
  ClickOpenItem(Fixture(QStringLiteral("вечер.txt")));
  EXPECT_TRUE(Logged("LABEL16\tCLICK"));
  ASSERT_TRUE(R().TextOpen);
  EXPECT_TRUE(TimersRun()) << "an opening starts the reading, dialog or not";
  EXPECT_EQ(F().Label16.Caption(), CloseItem);
  EXPECT_EQ(F().Label22.Caption(), PauseItem);
  EXPECT_TRUE(DialogOpen());
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("Мальчик долго "));

  input->Click(F().Label22);
  EXPECT_TRUE(Logged("LABEL22\tCLICK"));
  EXPECT_FALSE(TimersRun());
  EXPECT_TRUE(R().ReadingPaused);
  EXPECT_EQ(F().Label22.Caption(), ResumeItem);
  EXPECT_TRUE(F().Label19.Visible());

  input->Click(F().Label22);
  EXPECT_TRUE(TimersRun());
  EXPECT_FALSE(R().ReadingPaused);
  EXPECT_EQ(F().Label22.Caption(), PauseItem);
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("читал "));

  input->Click(F().Label16);
  EXPECT_FALSE(R().TextOpen);
  EXPECT_FALSE(TimersRun());
  EXPECT_EQ(F().Label16.Caption(), OpenItem);
  EXPECT_EQ(F().Label22.Caption(), ResumeItem);
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_FALSE(F().Shape1.Visible());

  // Closing the dialog brings back neither the reading nor its window.
  ClickHeader(3);
  ASSERT_TRUE(DialogClosed());
  EXPECT_FALSE(TimersRun());
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_FALSE(F().Shape1.Visible());
}

TEST_F(DialogPause, AUsersPauseInTheDialogOutlastsIt) {
  const struct {
    const char* name;
    bool pauses;
    int clicks;  // of the pause/resume item while the dialog is open
  } cases[] = {
      // The dialog's own pause: the item resumes, a second click pauses.
      {"pausing", true, 2},
      // The reading runs under the dialog: one click pauses it.
      {"not stopping", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (F().dialog.SupMenuPausesReading != c.pauses) Run("OpenMenu1209SMN1");
    ReadEvening();
    ClickHeader(3);
    ASSERT_TRUE(DialogOpen());
    for (int i = 0; i < c.clicks; ++i) input->Click(F().Label22);
    ASSERT_FALSE(TimersRun());
    ASSERT_EQ(F().Label22.Caption(), ResumeItem);
    ClickHeader(3);
    ASSERT_TRUE(DialogClosed());
    EXPECT_FALSE(TimersRun()) << "the user paused it";
    EXPECT_TRUE(R().ReadingPaused);
    EXPECT_EQ(F().Label22.Caption(), ResumeItem);
    EXPECT_TRUE(F().Label19.Visible());
    Run("OpenMenu1316TMN2");
  }
}

TEST_F(DialogPause, ADialogThatHidesOnReadingClosesWhenAReadingStartsOrResumes) {
  Run("OpenMenu1207SMN1");
  ASSERT_TRUE(F().dialog.SupMenuHideOnReading);
  OpenReadingControl();
  ClickOpenItem(Fixture(QStringLiteral("вечер.txt")));
  EXPECT_TRUE(DialogClosed()) << "closed by the start of the reading";
  EXPECT_TRUE(TimersRun());
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("Мальчик долго "));

  // Opened again: it pauses the reading, and the resume item closes it.
  OpenReadingControl();
  EXPECT_FALSE(TimersRun());
  EXPECT_EQ(F().Label22.Caption(), ResumeItem);
  input->Click(F().Label22);
  EXPECT_TRUE(DialogClosed()) << "closed by the resume";
  EXPECT_TRUE(TimersRun());
  EXPECT_FALSE(R().ReadingPaused);
  EXPECT_FALSE(R().ReadingPausedByDialog);
  EXPECT_EQ(F().Label22.Caption(), PauseItem);
  EXPECT_TRUE(F().Label19.Visible());
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("читал "));
}

}  // namespace
}  // namespace readingtest
