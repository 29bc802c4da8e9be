// A real multi-line text read to its end in every layout of the text
// window: each of its characters is shown in exactly one window, every
// window holds all the lines of its text inside the free area, and the
// counters end at the text's length.

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "ReadingProbe.h"
#include "ReadingWindow.h"
#include "TestFolders.h"
#include "WholeLines.h"
#include "forms/Colour.h"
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

// The rows of an image that hold any pixel other than `background`, within
// rows [from, to): the first and the last, or {-1, -1} when none.
std::pair<int, int> InkRows(const QImage& image, QRgb background, int from, int to) {
  int first = -1, last = -1;
  for (int y = std::max(0, from); y < std::min(image.height(), to); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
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

TEST_F(WindowFit, EveryWindowShowsItsLinesAsQtDrawsThemWhole) {
  // The text window draws its lines from the words its fitting met, the
  // new ones shaped together. Read through the real items, window by window
  // to the end, in windows of a few lines and of the whole text (its word
  // too wide for a line broken where the lines end), every pixel of every
  // window is the one Qt draws for its lines laid out whole.
  for (const int chars : {200, 500, 2000}) {
    SCOPED_TRACE(chars);
    SetChars(chars);
    OpenStory();
    int windows = 0;
    for (int tick = 0; tick < 100; ++tick) {
      Tick();
      if (!R().TextOpen) break;
      const forms::Label& window = F().Label19;
      ASSERT_TRUE(window.Visible());
      const QPixmap seen = window.Widget()->grab();
      const QFont font = forms::ToQFont(window.Font());
      // The lines stand inside the room the frame takes at the edges, their
      // ink a clear pixel further in.
      const int inset = window.TextInset();
      const int width = window.Widget()->width() - 2 * inset - 2;
      const QImage expected = support::ExpectedLines(
          seen.size(), seen.devicePixelRatio(), window.Font(), window.Lines(),
          [&](QPainter& painter, const QString& line, const QFontMetrics&, int baseline) {
            support::DrawWholeLine(painter, line, font, window.Alignment(), width, baseline);
          },
          forms::ToQColor(window.BackColor()), forms::ToQColor(window.ForeColor()), inset, std::nullopt, 1);
      EXPECT_EQ(seen.toImage(), expected) << "window " << windows;
      ++windows;
    }
    EXPECT_FALSE(R().TextOpen) << "the reading ends";
    EXPECT_GE(windows, chars < 2000 ? 3 : 1);
  }
}

// The frame goes round the text window over its outermost pixels: the feet
// of the last line's "д", "р", "у" lie inside the window, drawn whole, and
// the frame leaves them as the text draws them.
TEST_F(WindowFit, TheFrameLeavesTheLastLinesDescendersWhole) {
  const QString path = support::TestFolder() + QStringLiteral("/descenders.txt");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Short lines: the window grows to them, and its last line stands at
    // its bottom edge.
    file.write(QStringLiteral("Вдруг у дороги\r\nдрузья рубили дрова.\r\n").repeated(12).toUtf8());
  }
  // The frame in a colour of its own, chosen with page 1.2's item, so that
  // where it covers the text shows.
  F().dialog.SectionPage[1] = 2;
  ClickHeader(1);
  ASSERT_TRUE(DialogOpen());
  ASSERT_EQ(F().Label9.Caption(), QStringLiteral("Выбрать цвет границы"));
  services.colourDialog.Answer(0x0000FF);
  input->Click(F().Label9);
  ClickHeader(1);
  ASSERT_TRUE(DialogClosed());

  SetChars(200);  // the start value
  OpenReadingControl();
  ClickOpenItem(path);
  ASSERT_TRUE(R().TextOpen);
  ClickHeader(3);
  ASSERT_TRUE(DialogClosed());
  Tick();

  const forms::Label& window = F().Label19;
  ASSERT_TRUE(window.Visible());
  ASSERT_TRUE(F().Shape1.Visible()) << "the frame is shown at the start values";
  const QFont font = forms::ToQFont(window.Font());
  const int border = window.TextInset();
  ASSERT_EQ(border, F().Shape1.BorderWidth()) << "the window keeps its frame's room clear";
  const QStringList lines =
      DrawnLines(window.Caption(), window.Font(), window.Width() - forms::ToTwips(2 * border + 2));
  ASSERT_GE(lines.size(), 2);
  const QString last = lines.back();
  ASSERT_TRUE(last.contains(QStringLiteral("д")) && last.contains(QStringLiteral("р"))) << last.toStdString();

  // The window as the user sees it, frame and all, and its text alone.
  const QRect area = window.Widget()->geometry();
  const QImage seen = F().Widget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage text = window.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(seen.size(), text.size());
  const QRgb white = forms::ToQColor(window.BackColor()).rgb();
  const QRgb frame = forms::ToQColor(F().Shape1.BorderColor()).rgb();
  const int h = text.height(), w = text.width();
  const int lineHeight = forms::LineHeightPixels(window.Font());
  ASSERT_EQ(h, lines.size() * lineHeight + 2 * border) << "the window ends with its last line and the frame";
  EXPECT_EQ(seen.pixel(w / 2, 0), frame) << "the frame is drawn at the window's top";
  EXPECT_EQ(seen.pixel(w / 2, h - 1), frame) << "and at its bottom";

  // The last line's pixels as the window draws it, and the same line drawn
  // freely: as tall, from the tops of its capitals to the feet of its letters.
  const auto [top, bottom] = InkRows(text, white, h - border - lineHeight, h);
  ASSERT_GE(top, 0) << "the last line shows";
  QImage free(w * 2, lineHeight * 4, QImage::Format_RGB32);
  free.fill(white);
  {
    QPainter painter(&free);
    painter.setFont(font);
    painter.setPen(forms::ToQColor(window.ForeColor()));
    painter.drawText(0, lineHeight * 2, last);
  }
  const auto [freeTop, freeBottom] = InkRows(free, white, 0, free.height());
  EXPECT_EQ(bottom - top, freeBottom - freeTop) << "the last line is cut";
  EXPECT_LT(bottom, h - border) << "inside the frame";

  // Every pixel of the last line's text is seen as the text draws it: the
  // frame covers none of them.
  int covered = 0, inked = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = 1; x < w - 1; ++x) {
      if (text.pixel(x, y) == white) continue;
      ++inked;
      if (seen.pixel(x, y) != text.pixel(x, y)) ++covered;
    }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(covered, 0) << "pixels of the last line under the frame, of " << inked;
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
