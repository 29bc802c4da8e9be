// The reading engine through the real controls: windows per tick for each
// encoding of the same text, the special options, the counters, the end of
// the text with its notice.

#include <QFile>
#include <algorithm>

#include "ReadingFixture.h"
#include "forms/DoEvents.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {
namespace {

// The вечер text read 15 characters at a time: cut back to the last space,
// the tail carried into the next window, the last window whole.
const QStringList EveningWindows = {QStringLiteral("Мальчик долго "), QStringLiteral("читал "),
                                    QStringLiteral("книгу.\r\nОн "), QStringLiteral("читал её весь "),
                                    QStringLiteral("вечер.\r\n")};

class Engine : public ReadingFixture {};

TEST_F(Engine, EveryEncodingOfATextShowsTheSameWindowsAndCountsItsLength) {
  for (const char* name : {"вечер.txt", "вечер-bom.txt", "вечер-1251.txt"}) {
    SCOPED_TRACE(name);
    SetChars(15);
    OpenFile(Fixture(QString::fromUtf8(name)));
    ASSERT_TRUE(R().TextOpen);
    EXPECT_EQ(Windows(5), EveningWindows);
    EXPECT_TRUE(F().Label19.Visible());
    EXPECT_TRUE(F().Shape1.Visible());
    EXPECT_EQ(R().CharsReadInText, EveningText.size());
    EXPECT_EQ(R().CharsReadInTextDisplay, QString::number(EveningText.size()));
    // The last window stays one interval; the next tick ends the reading.
    EXPECT_TRUE(R().TextOpen);
    Tick();
    EXPECT_FALSE(R().TextOpen);
    EXPECT_FALSE(F().Label19.Visible());
    EXPECT_FALSE(F().Shape1.Visible());
    EXPECT_FALSE(F().Picture29.Visible());
    EXPECT_FALSE(TimersRun());
  }
  // Three texts in one run: the total counts them all.
  EXPECT_EQ(R().CharsReadTotal, 3 * EveningText.size());
}

TEST_F(Engine, WindowRowsShowTheFrameOfTheText) {
  SetChars(15);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  Tick();
  // The shape frames the text window.
  EXPECT_EQ(F().Shape1.Left(), F().Label19.Left());
  EXPECT_EQ(F().Shape1.Top(), F().Label19.Top());
  EXPECT_EQ(F().Shape1.Width(), F().Label19.Width());
  EXPECT_EQ(F().Shape1.Height(), F().Label19.Height());
}

TEST_F(Engine, ATextShorterThanOneWindowIsShownWholeBeforeItEnds) {
  OpenFile(Fixture(QStringLiteral("short.txt")));
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("Он читал книгу."));
  EXPECT_TRUE(F().Label19.Visible());
  EXPECT_EQ(R().CharsReadInText, 15);
  Tick();
  EXPECT_FALSE(R().TextOpen);
}

TEST_F(Engine, EndOfTextRaisesTheNoticeBesideSectionThreeAndResetsTheItems) {
  ShowReadingPage(2);
  EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
  OpenFile(Fixture(QStringLiteral("short.txt")));
  EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Закрыть читаемый файл"));
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Приостановить чтение"));
  Tick();
  Tick();
  EXPECT_EQ(F().Label27.Caption(), QStringLiteral("Чтение текста окончено  ..."));
  EXPECT_EQ(F().Label27.ToolTipText(), QStringLiteral("Short"));
  EXPECT_EQ(F().panel.NoticeCode[3], QStringLiteral("1302_SR"));
  EXPECT_TRUE(F().panel.NoticeArmed[3]);
  EXPECT_EQ(F().panel.CurrentSectionHeader, &F().Picture4);
  EXPECT_EQ(F().panel.CurrentNoticeArrow, &F().Picture32);
  EXPECT_EQ(F().Picture32.Tag(), QStringLiteral("<"));
  EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
  EXPECT_EQ(F().Label22.Caption(), QStringLiteral("Возобновить чтение"));
  // The statistics of the ended text stay.
  EXPECT_EQ(R().CharsReadInText, 15);
  EXPECT_EQ(R().TextDisplayName, QStringLiteral("Short"));
}

TEST_F(Engine, SpecialOptionsChangeTheFirstWindow) {
  const QString first = EveningWindows[0];
  QString reversed = first;
  std::reverse(reversed.begin(), reversed.end());
  const struct {
    const char* name;
    std::vector<const char*> toggles;
    QString caption;
    bool flatShown;
  } cases[] = {
      {"plain", {}, first, true},
      {"reverse", {"OpenMenu1321TMN1"}, reversed, true},
      {"vertical", {"OpenMenu1312TMN1"}, reading::MakeVerticalText(first), true},
      {"reverse and vertical", {"OpenMenu1321TMN1", "OpenMenu1312TMN1"}, reading::MakeVerticalText(reversed), true},
      // The tilted window is drawn before the vertical layout.
      {"tilted", {"OpenMenu1323TMN1"}, first, false},
      {"tilted and vertical", {"OpenMenu1323TMN1", "OpenMenu1312TMN1"}, reading::MakeVerticalText(first), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowReadingPage(1);
    for (const char* toggle : c.toggles) Run(toggle);
    SetChars(15);
    OpenFile(Fixture(QStringLiteral("вечер.txt")));
    Tick();
    EXPECT_EQ(F().Label19.Caption(), c.caption);
    EXPECT_EQ(F().Label19.Visible(), c.flatShown);
    EXPECT_EQ(F().Shape1.Visible(), c.flatShown);
    EXPECT_EQ(F().Picture29.Visible(), !c.flatShown);
    // Back to a closed text and plain options for the next case.
    Run("OpenMenu1316TMN2");
    for (const char* toggle : c.toggles) Run(toggle);
    EXPECT_FALSE(R().ReverseDirection || R().VerticalPosition || R().TiltedText);
  }
}

TEST_F(Engine, UnpredictablePositionDrawsTheWindowsPlaceBesideThePanel) {
  ShowReadingPage(1);
  Run("OpenMenu1311TMN1");
  ASSERT_TRUE(R().UnpredictablePosition);
  SetChars(15);
  const double panel = F().Picture1.Width();
  const struct {
    const char* name;
    bool right;
    double offset;  // added to the drawn share of the room
  } sides[] = {{"panel at the left", false, panel + 240}, {"panel at the right", true, 0}};
  const struct { double r1, r2; } draws[] = {{0.0, 0.0}, {0.5, 0.25}, {0.999, 0.999}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.name);
    if (side.right) {
      F().Picture1.SetLeft(F().Width() - panel - 120);
      F().panel.TaskPanelOnRight = true;
    }
    OpenFile(Fixture(QStringLiteral("вечер.txt")));
    const double w = F().Label19.Width();
    const double room = F().Width() - panel - 360 - w;
    for (const auto& d : draws) {
      services.random.Queue({d.r1, d.r2});
      const int seedsBefore = services.random.seeds.size();
      Tick();
      EXPECT_EQ(services.random.seeds.size(), seedsBefore + 2) << "re-seeded before each draw";
      EXPECT_DOUBLE_EQ(F().Label19.Left(), d.r1 * room + side.offset);
      // As tall as the lines of its own text (the third has a line break).
      const double h = F().Label19.Height();
      EXPECT_DOUBLE_EQ(F().Label19.Top(), d.r2 * (F().Height() - 240 - h));
      // Never under the task panel, never past the window's edge.
      if (side.right) {
        EXPECT_LE(F().Label19.Left() + w, F().Picture1.Left() - 120);
      } else {
        EXPECT_GE(F().Label19.Left(), F().Picture1.Left() + panel + 120);
        EXPECT_LE(F().Label19.Left() + w, F().Width() - 120);
      }
      EXPECT_GE(F().Label19.Left(), 0);
      EXPECT_EQ(F().Shape1.Left(), F().Label19.Left()) << "the frame goes with the window";
    }
    Run("OpenMenu1316TMN2");  // closed for the next side
  }
}

TEST_F(Engine, CountersShowOnPageThreeFourAndInTheInsetRows) {
  ShowReadingPage(4);
  F().Label20.SetCaption(QStringLiteral("Символов в тексте  >  "));
  F().Label32.SetCaption(QStringLiteral("Символов всего  >  "));
  R().CharsReadTotal = 990;
  SetChars(15);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  Tick();
  // The window shows "Мальчик долго ": its 14 characters are read.
  EXPECT_EQ(F().Label7.Caption(), QStringLiteral("Количество символов прочитанных в этом тексте  >  14"));
  EXPECT_EQ(F().Label8.Caption(), QStringLiteral("Количество символов прочитанных всего  >  1.004"));
  EXPECT_EQ(F().Label20.Caption(), QStringLiteral("Символов в тексте  >  14"));
  EXPECT_EQ(F().Label32.Caption(), QStringLiteral("Символов всего  >  1.004"));
  // Rows that show something else are left alone.
  ShowReadingPage(2);
  F().Label20.SetCaption(QStringLiteral("Из указанного файла"));
  Tick();
  EXPECT_EQ(F().Label20.Caption(), QStringLiteral("Из указанного файла"));
  EXPECT_EQ(F().Label7.Caption(), QStringLiteral("Из указанного файла"));
}

TEST_F(Engine, APortionWithoutASpaceIsShownAndTheReadingMovesOn) {
  const QString path = support::TestFolder() + QStringLiteral("/word.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("Ах Превысокомногорассмотрительствующий конец").toUtf8());
  file.close();
  SetChars(10);
  OpenFile(path);
  EXPECT_EQ(Windows(6), (QStringList{QStringLiteral("Ах "), QStringLiteral("Превысоком"), QStringLiteral("ногорассмо"),
                                     QStringLiteral("трительств"), QStringLiteral("ующий "), QStringLiteral("конец")}));
  Tick();
  EXPECT_FALSE(R().TextOpen);
}

TEST_F(Engine, ATickCannotStartInsideAnother) {
  ShowReadingPage(1);
  Run("OpenMenu1311TMN1");  // the unpredictable position draws in the tick
  SetChars(15);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  int draws = 0;
  // Something run from inside the tick (here: at its first random draw)
  // delivers another tick.
  services.random.onDraw = [&] {
    if (draws++ == 0) Tick();
  };
  Tick();
  services.random.onDraw = {};
  ASSERT_GT(draws, 0);
  EXPECT_EQ(F().Label19.Caption(), EveningWindows[0]);
  EXPECT_EQ(R().CharsReadInText, EveningWindows[0].size()) << "one window read";
  EXPECT_EQ(Windows(1), QStringList{EveningWindows[1]}) << "the next tick goes on where the first left off";
}

TEST_F(Engine, ATickProcessesNoPendingEvents) {
  SetChars(15);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  for (int i = 0; i < 4; ++i) {
    const long long passes = forms::Pacing::PassCount();
    Tick();
    EXPECT_EQ(forms::Pacing::PassCount(), passes) << "tick " << i;
  }
}

}  // namespace
}  // namespace readingtest
