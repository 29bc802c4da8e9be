// The end of a text as the user sees it: the end-of-text notice slides out
// beside section 3's header and closes by its arrow and by its close button;
// acting on a text withdraws it for good; a text opened while the end is
// still animating is read, and the ended text raises nothing over it.

#include <QElapsedTimer>
#include <QTest>

#include "ReadingWindow.h"
#include "TaskPanelProbe.h"
#include "taskpanel/NoticeGeometry.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {
namespace {

const QString EndMessage = QStringLiteral("Чтение текста окончено  ...");
const QString CloseItem = QStringLiteral("Закрыть читаемый файл");

class EndOfText : public ReadingWindow {
 protected:
  // short.txt fits one window: the first tick shows it, the second ends it.
  void ReadShortToItsEnd() {
    OpenFile(Fixture(QStringLiteral("short.txt")));
    Tick();
    ASSERT_TRUE(R().TextOpen);
    Tick();
    ASSERT_FALSE(R().TextOpen);
  }
  bool NoticeOpenBesideSectionThree(double left) {
    const auto& p = F().Picture36;
    return p.Visible() && p.Width() == taskpanel::NoticeOpenWidth && p.Left() == left && p.Top() == AnchorTop(3) &&
           F().Label27.Visible() && F().Label27.Caption() == EndMessage && F().Picture38.Visible() &&
           TaskPanelProbe::NoticeOpen(F().panel, 3);
  }
  bool NoticeClosed() { return !F().Picture36.Visible() && TaskPanelProbe::NoticeOpenSection(F().panel) == 0; }
  // The pointer leaves for the bare window and comes onto section 3's header.
  void HoverSectionThree() {
    input->Move(F(), QPointF(F().Width() - 600, F().Height() - 600));
    input->Move(*Sec(3).button, QPointF(3300, 300));
  }
};

TEST_F(EndOfText, TheNoticeSlidesOutBesideSectionThreeAndClosesByItsArrowAndItsButton) {
  const double panel = F().Picture1.Width();
  const struct {
    const char* name;
    bool right;
  } sides[] = {{"panel at the left", false}, {"panel at the right", true}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.name);
    if (side.right) {
      F().Picture1.SetLeft(F().Width() - panel - 120);
      F().panel.TaskPanelOnRight = true;
    }
    // Beside the panel, or docked right growing leftwards up to it.
    const double left = side.right ? F().Width() - panel - taskpanel::NoticeOpenWidth - 240 : AnchorLeft();
    // The pointer rests on the bare window while the text is read: resting
    // where the panel moved under it, it would hover section 3's header,
    // whose hover slides an armed notice out by itself.
    input->Move(F(), QPointF(F().Width() / 2, F().Height() - 300));
    ReadShortToItsEnd();
    EXPECT_TRUE(NoticeOpenBesideSectionThree(left));
    EXPECT_EQ(F().Label27.ToolTipText(), QStringLiteral("Short"));
    EXPECT_TRUE(F().Picture32.Visible());
    EXPECT_EQ(F().Picture32.Tag(), QStringLiteral("<"));
    EXPECT_TRUE(F().panel.NoticeArmed[3]);

    input->Click(F().Picture32);
    EXPECT_TRUE(Logged("PICTURE32\t\tCLICK"));
    EXPECT_TRUE(NoticeClosed());
    EXPECT_TRUE(F().panel.NoticeArmed[3]) << "the arrow closes the panel, the notice stays";
    EXPECT_TRUE(F().Picture32.Visible());
    EXPECT_EQ(F().Picture32.Tag(), QStringLiteral(">"));

    input->Click(F().Picture32);
    EXPECT_TRUE(NoticeOpenBesideSectionThree(left)) << "the arrow opens it again";

    input->Click(F().Picture38);
    EXPECT_TRUE(Logged("PICTURE38\t\tCLICK"));
    EXPECT_TRUE(NoticeClosed());
    EXPECT_FALSE(F().panel.NoticeArmed[3]) << "the close button dismisses the notice";
    EXPECT_FALSE(F().Picture32.Visible());
  }
}

TEST_F(EndOfText, ActingOnATextWithdrawsTheNoticeAndNoHoverBringsItsArrowBack) {
  const struct {
    const char* name;
    forms::Label* item;
    bool choose;  // the open-file dialog answers with a file, or is cancelled
    bool opens;
  } cases[] = {
      {"open item, file chosen", &F().Label16, true, true},
      {"open item, dialog cancelled", &F().Label16, false, false},
      {"source item", &F().Label7, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadShortToItsEnd();
    ASSERT_TRUE(F().panel.NoticeArmed[3]);
    OpenReadingControl();
    if (c.choose)
      services.fileDialog.Answer(Fixture(QStringLiteral("вечер.txt")));
    else
      services.fileDialog.Cancel();
    input->Click(*c.item);
    EXPECT_EQ(R().TextOpen, c.opens);
    EXPECT_FALSE(F().panel.NoticeArmed[3]);
    EXPECT_FALSE(F().Picture32.Visible());
    HoverSectionThree();
    EXPECT_FALSE(F().Picture32.Visible()) << "the header's hover finds nothing armed";
    EXPECT_TRUE(NoticeClosed());

    // Closed text and dialog for the next case.
    if (R().TextOpen) Run("OpenMenu1316TMN2");
    services.fileDialog.answers.clear();
    ClickHeader(3);
    ASSERT_TRUE(DialogClosed());
  }
}

TEST_F(EndOfText, ATextOpenedWhileTheEndAnimatesIsReadAndNoNoticeIsRaisedOverIt) {
  const struct {
    const char* name;
    bool dialogOpenAtTheEnd;
    std::function<bool()> when;
    std::function<void()> open;
  } cases[] = {
      // The old text ends under the open dialog, which closes: the inset
      // copy of the open item opens the new one meanwhile.
      {"while the dialog closes", true, [&] { return F().Picture6.Visible() && F().Picture6.Width() < 6000; },
       [&] {
         services.fileDialog.Answer(Fixture(QStringLiteral("вечер.txt")));
         Run("OpenMenu1316TMN2");
       }},
      // The notice slides out; the user opens the dialog by section 3's
      // header and clicks the open item.
      {"while the notice slides out", false, [&] { return F().Picture36.Visible() && F().Picture36.Width() > 1000; },
       [&] {
         OpenReadingControl();
         ClickOpenItem(Fixture(QStringLiteral("вечер.txt")));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dialogOpenAtTheEnd) {
      OpenReadingControl();
      ClickOpenItem(Fixture(QStringLiteral("short.txt")));
    } else {
      OpenFile(Fixture(QStringLiteral("short.txt")));
    }
    Tick();
    ASSERT_EQ(F().Label19.Caption(), QStringLiteral("Он читал книгу."));

    bool opened = false;
    QString firstWindow;
    OnceDuringPasses(c.when, [&] {
      c.open();
      opened = R().TextOpen;
      // The new text's first tick, as its timer gives it.
      Tick();
      firstWindow = F().Label19.Caption();
    });
    Tick();  // ends short.txt
    forms::Pacing::SetPassHook({});
    ASSERT_TRUE(opened);
    EXPECT_EQ(firstWindow, QStringLiteral("Мальчик долго ")) << "the new text's tick was not refused";

    // The new text reads on, and the old one's notice is nowhere.
    EXPECT_TRUE(R().TextOpen);
    EXPECT_TRUE(TimersRun());
    EXPECT_EQ(F().Label19.Caption(), QStringLiteral("Мальчик долго "));
    EXPECT_TRUE(F().Label19.Visible());
    EXPECT_TRUE(F().Shape1.Visible());
    EXPECT_FALSE(F().panel.NoticeArmed[3]);
    EXPECT_FALSE(F().Picture32.Visible());
    EXPECT_TRUE(NoticeClosed());
    EXPECT_EQ(R().TextDisplayName, QStringLiteral("Вечер"));
    Tick();
    EXPECT_EQ(F().Label19.Caption(), QStringLiteral("читал "));

    // Closed text and dialog for the next case.
    Run("OpenMenu1316TMN2");
    if (F().Picture6.Visible()) ClickHeader(3);
    ASSERT_TRUE(DialogClosed());
  }
}

TEST_F(EndOfText, ANewTextGetsItsTicksFromTheTimerWhileTheEndedTextsNoticeSlides) {
  // The reading's own timer drives both texts.
  SetDelay(10);
  bool opened = false;
  QString firstWindow;
  OnceDuringPasses([&] { return F().Picture36.Visible() && F().Picture36.Width() > 1000; },
                   [&] {
                     OpenFile(Fixture(QStringLiteral("вечер.txt")));
                     opened = R().TextOpen;
                     // The slide goes on; the new text's ticks come meanwhile.
                     QElapsedTimer clock;
                     clock.start();
                     while (F().Label19.Caption().isEmpty() && clock.elapsed() < 5000) forms::DoEvents();
                     firstWindow = F().Label19.Caption();
                     SetDelay(5000);  // no more ticks until the test looks
                   });
  OpenFile(Fixture(QStringLiteral("short.txt")));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return opened && !F().Picture36.Visible() && F().Picture36.Width() <= taskpanel::NoticeClosedWidth; },
      10000));
  forms::Pacing::SetPassHook({});
  EXPECT_EQ(firstWindow, QStringLiteral("Мальчик долго "));
  EXPECT_FALSE(F().panel.NoticeArmed[3]);
  EXPECT_FALSE(F().Picture32.Visible());
  Run("OpenMenu1316TMN2");
}

}  // namespace
}  // namespace readingtest
