// A real multi-line text read to its end in every layout of the text
// window: each of its characters is shown in exactly one window, every
// window holds all the lines of its text inside the free area, and the
// counters end at the text's length.

#include <QFile>
#include <QFontMetrics>
#include <cmath>

#include "ReadingProbe.h"
#include "ReadingWindow.h"
#include "forms/Font.h"
#include "forms/TextLayout.h"
#include "forms/Twips.h"

namespace readingtest {
namespace {

// Prose paragraphs, lines of a few words each, and a word of 175 letters.
QString StoryText() {
  QFile file(support::FixturePath(QStringLiteral("reading/рассказ.txt")));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// The lines a text is drawn in at a width, without a closing empty one.
QStringList DrawnLines(const QString& text, const forms::Font& font, double widthTwips) {
  QStringList lines = forms::WrapLines(text, QFontMetrics(forms::ToQFont(font)), forms::ToPixels(widthTwips));
  while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

class WindowFit : public ReadingWindow {
 protected:
  // The text opened with the real item of page 3.2, the dialog closed.
  void OpenStory() {
    OpenReadingControl();
    ClickOpenItem(Fixture(QStringLiteral("рассказ.txt")));
    ASSERT_TRUE(R().TextOpen);
    ClickHeader(3);
    ASSERT_TRUE(DialogClosed());
  }

  // The text a window's caption stands for, before the special options.
  QString Unlaid(QString caption) {
    if (R().VerticalPosition && !R().TiltedText) {
      QString text;
      for (qsizetype i = 0; i < caption.size(); i += 3) {
        EXPECT_EQ(caption.mid(i + 1, 2), QStringLiteral("\r\n"));
        text += caption[i];
      }
      caption = text;
    }
    return R().ReverseDirection ? reading::Reversed(caption) : caption;
  }

  // Every line of the window's text lies inside the shown window, and the
  // window inside the free area beside the task panel.
  void ExpectWindowShowsAll() {
    const double bottom = F().Height() - 120;
    // A window at an unpredictable place may stand up to the window's top.
    const double top = R().UnpredictablePosition ? 0 : 120;
    if (!R().TiltedText) {
      const forms::Label& window = F().Label19;
      const QStringList lines = DrawnLines(window.Caption(), window.Font(), window.Width());
      EXPECT_LE(lines.size() * 270.0, window.Height()) << lines.size() << " lines";
      const QFontMetrics metrics(forms::ToQFont(window.Font()));
      for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), forms::ToPixels(window.Width())) << line.toStdString();
      EXPECT_GE(window.Top(), top);
      EXPECT_LE(window.Top() + window.Height(), bottom);
      EXPECT_EQ(F().Shape1.Height(), window.Height()) << "the frame goes round the whole window";
      return;
    }
    const forms::PictureBox& canvas = F().Picture28;
    const forms::PictureBox& window = F().Picture29;
    const QStringList lines = DrawnLines(F().Label19.Caption(), canvas.Font(), canvas.Width());
    EXPECT_LE(lines.size() * forms::ToTwips(forms::LineHeightPixels(canvas.Font())), canvas.Height());
    // The canvas, turned by the angle, lies inside the square window.
    const double c = std::abs(std::cos(ReadingProbe::TiltRadians(R()))),
                 s = std::abs(std::sin(ReadingProbe::TiltRadians(R())));
    const double turned = std::max(canvas.Width() * c + canvas.Height() * s, canvas.Width() * s + canvas.Height() * c);
    EXPECT_LE(turned, window.Width());
    EXPECT_EQ(window.Width(), window.Height());
    EXPECT_GE(window.Top(), top);
    EXPECT_LE(window.Top() + window.Height(), bottom);
  }
};

TEST_F(WindowFit, EveryCharacterOfAMultiLineTextIsShownOnceInEveryLayout) {
  const QString story = StoryText();
  ASSERT_EQ(story.size(), 1287);
  const struct {
    const char* name;
    int chars;
    std::vector<const char*> options;
  } cases[] = {
      {"prose, the start values", 200, {}},
      // Thousands of characters in lines of a few words: more lines than
      // the window's height can take.
      {"many short lines", 2000, {}},
      {"a word longer than the window is wide", 100, {}},
      {"one character per line", 100, {"OpenMenu1312TMN1"}},
      {"reversed, one character per line", 100, {"OpenMenu1321TMN1", "OpenMenu1312TMN1"}},
      {"tilted", 200, {"OpenMenu1323TMN1"}},
      {"tilted, many short lines", 2000, {"OpenMenu1323TMN1"}},
      {"at an unpredictable place", 2000, {"OpenMenu1311TMN1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowReadingPage(1);
    for (const char* option : c.options) Run(option);
    SetChars(c.chars);
    const double before = R().CharsReadTotal;
    OpenStory();
    QString shown;
    for (int tick = 0; tick < 400 && R().TextOpen; ++tick) {
      Tick();
      if (!R().TextOpen) break;
      shown += Unlaid(F().Label19.Caption());
      ExpectWindowShowsAll();
      // Only shown characters count as read.
      EXPECT_EQ(R().CharsReadInText, shown.size());
    }
    EXPECT_FALSE(R().TextOpen) << "the reading ends";
    EXPECT_EQ(shown, story);
    EXPECT_EQ(R().CharsReadInText, story.size());
    EXPECT_EQ(R().CharsReadTotal - before, story.size());
    // Plain options again for the next case.
    ShowReadingPage(1);
    for (const char* option : c.options) Run(option);
  }
}

TEST_F(WindowFit, AWindowGrowsToItsLinesAndBackToTheLineRule) {
  SetChars(200);
  OpenStory();
  const double lineRule = F().Label19.Height();
  // The first window is prose: the line rule holds it.
  Tick();
  EXPECT_EQ(F().Label19.Height(), lineRule);
  // Further on, lines of a few words each need more lines than the rule.
  double tallest = 0;
  for (int tick = 0; tick < 12 && R().TextOpen; ++tick) {
    Tick();
    tallest = std::max(tallest, F().Label19.Height());
    EXPECT_GE(F().Label19.Height(), lineRule) << "never below the line rule";
  }
  EXPECT_GT(tallest, lineRule);
}

}  // namespace
}  // namespace readingtest
