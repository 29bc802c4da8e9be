// The frame of the flat text window lies on the window's outermost pixels
// and covers none of its glyphs, in any face the font item gives it: read
// through the real items, window by window, the window as the user sees it
// shows every pixel of ink that Qt draws for the glyph runs of its lines
// (fallback faces included, each line drawn alone), none under the frame nor
// under another line, and a clear pixel between the ink and the frame on
// every side.

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <set>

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

// The frame's colour of its own: where it covers a glyph, the glyph's
// pixels are gone.
constexpr forms::Colour FrameColour = 0x0000FF;
const QString SerifFace = QStringLiteral("DejaVu Serif");

// The face the font item gives the window before the text opens: none (the
// start font), the start face by its installed name, a serif, a narrow face,
// and a face without Cyrillic letters, drawn in a fallback face taller than
// its own; or the serif face while a window shows.
enum class Font { Start, StartFaceAgain, Serif, LiberationSerif, Narrow, NoCyrillic, SerifWhileShown };

struct Face {
  Font font;
  const char* name;
};
constexpr Face ChosenFaces[] = {
    {Font::StartFaceAgain, "Liberation Sans"},   {Font::Serif, "DejaVu Serif"},
    {Font::LiberationSerif, "Liberation Serif"}, {Font::Narrow, "Liberation Sans Narrow"},
    {Font::NoCyrillic, "DejaVu Math TeX Gyre"},  {Font::SerifWhileShown, "DejaVu Serif"},
};

QString FaceOf(Font font) {
  for (const Face& face : ChosenFaces)
    if (face.font == font) return QString::fromLatin1(face.name);
  return {};
}
// The graded text, or lines that fill the window's room: with their ink, or
// with their advance (the ink of an end glyph may reach a pixel past it).
enum class Text { Graded, InkFillsTheRoom, AdvanceFillsTheRoom };

struct FrameCase {
  const char* name;
  Text text;
  Font font;
  int chars;
  // The window's width in pixels; 0 keeps the start width.
  int width;
  // Page 3.1's options switched on before the reading.
  std::vector<const char*> options;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// Letters with descenders that reach the line's lowest pixel rows, and
// with a breve and diaeresis that reach its highest.
const QString Letters = QStringLiteral("дрЙугрубйилдровадЁорогий");

// Windows of `Chars` characters each: blocks of one line up to fifteen,
// and back, and up again, each block a window of its own: its lines (words
// without blanks) one under another, and a blank to end it, where the
// window is cut.
constexpr int Chars = 40;
// The window of the second one-line block: the font changes while it shows.
constexpr int FontChangeWindow = 29;
// A width at which that block is one line in the start font, as the line
// rule's window is, and two in the serif face.
constexpr int SerifWrapsWidth = 356;

QString GradedText() {
  QString text;
  qsizetype next = 0;
  auto block = [&](int lines) {
    const int letters = Chars - (lines - 1) - 1;
    for (int k = 0; k < lines; ++k) {
      if (k > 0) text += QLatin1Char('\n');
      for (int n = letters * (k + 1) / lines - letters * k / lines; n > 0; --n)
        text += Letters[next++ % Letters.size()];
    }
    text += QLatin1Char(' ');
  };
  for (int lines = 1; lines <= 15; ++lines) block(lines);
  for (int lines = 15; lines >= 1; --lines) block(lines);
  for (int lines = 1; lines <= 15; ++lines) block(lines);
  return text;
}

// A line whose last letter's ink reaches a pixel past its advance in the
// start font.
const QString FullLine = QStringLiteral("Вдруг у дороги друзья рубили дрова");

// The least width in pixels at which `line` in `font` stays one line by `fit`.
int OneLineWidth(const QString& line, const QFont& font, forms::Fit fit) {
  int width = QFontMetrics(font).horizontalAdvance(line) + 8;
  while (width > 1 && forms::WrapLines(line, QFontMetrics(font), width - 1, fit).size() == 1) --width;
  return width;
}

// The lines drawn, without closing empty ones.
qsizetype ShownLines(QStringList lines) {
  while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines.size();
}

class TextWindowFrame : public ReadingWindow, public testing::WithParamInterface<FrameCase> {
 protected:
  // The frame in its own colour, chosen with page 1.2's item.
  void ColourTheFrame() {
    F().dialog.SectionPage[1] = 2;
    ClickHeader(1);
    ASSERT_TRUE(DialogOpen());
    ASSERT_EQ(F().Label9.Caption(), QStringLiteral("Выбрать цвет границы"));
    services.colourDialog.Answer(FrameColour);
    input->Click(F().Label9);
    ClickHeader(1);
    ASSERT_TRUE(DialogClosed());
  }

  // "Изменить шрифт букв" on page 1.2, `face` chosen at a larger size in
  // the font dialog (the item takes the face only), OK, and the dialog
  // closed again.
  void ChooseFace(const QString& face) {
    F().dialog.SectionPage[1] = 2;
    ClickHeader(1);
    ASSERT_TRUE(DialogOpen());
    ASSERT_EQ(F().Label10.Caption(), QStringLiteral("Изменить шрифт букв"));
    services.fontDialog.Answer({face, 14, false, false, false});
    input->Click(F().Label10);
    ClickHeader(1);
    ASSERT_TRUE(DialogClosed());
    ASSERT_EQ(F().Label19.Font().Name, face);
  }

  // A window width, in pixels, as the width bar of page 3.3 gives it.
  void SetWidth(int pixels) {
    F().HScroll6.SetMax(pixels + 10);
    F().HScroll6.SetValue(pixels);
    R().ChangeTextWidth();
  }

  QString WriteText(const QString& text) {
    const QString path = support::TestFolder() + QStringLiteral("/строки.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }

  void Open(const QString& path) {
    OpenReadingControl();
    ClickOpenItem(path);
    ASSERT_TRUE(R().TextOpen);
    ClickHeader(3);
    ASSERT_TRUE(DialogClosed());
  }

  // The window as the user sees it shows all the ink Qt draws for its
  // lines, each drawn alone, and keeps a clear pixel between that ink and
  // the frame on every side. Returns the lines.
  QStringList ExpectFrameCoversNoGlyph() {
    const forms::Label& window = F().Label19;
    const forms::Shape& frame = F().Shape1;
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(frame.Visible()) << "the frame shows at the start values";
    const QRect area = window.Widget()->geometry();
    EXPECT_EQ(frame.Widget()->geometry(), area) << "the frame lies on the window's edges";
    const int border = frame.BorderWidth();
    const QFont font = forms::ToQFont(window.Font());
    // Wrapped with all their ink inside the frame and a clear pixel on
    // either side.
    const QStringList lines =
        forms::WrapLines(window.Caption(), QFontMetrics(font), area.width() - 2 * border - 2, forms::Fit::Ink);

    const QImage seen = F().Widget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb back = forms::ToQColor(window.BackColor()).rgb();
    const QRect inside = seen.rect().adjusted(border, border, -border, -border);
    const QRect clear = inside.adjusted(1, 1, -1, -1);
    qsizetype inkSeen = 0, inkOnTheClearRing = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x) {
        if (seen.pixel(x, y) == back) continue;
        ++inkSeen;
        if (!clear.contains(x, y)) ++inkOnTheClearRing;
      }
    EXPECT_EQ(inkOnTheClearRing, 0) << "ink next to the frame: " << window.Caption().toStdString();
    EXPECT_EQ(inkSeen, InkOfLines(lines, font, window.BackColor(), window.ForeColor()))
        << "ink under the frame, beyond the window or under another line: " << window.Caption().toStdString();
    return lines;
  }

  // The pixels of ink of each line drawn alone by Qt, on a canvas with room
  // to spare on every side, added up.
  static qsizetype InkOfLines(const QStringList& lines, const QFont& font, forms::Colour back, forms::Colour fore) {
    const QFontMetrics metrics(font);
    qsizetype ink = 0;
    for (const QString& line : lines) {
      const int margin = 4 * metrics.height();
      QPixmap canvas(metrics.horizontalAdvance(line) + 2 * margin, 3 * margin);
      canvas.fill(forms::ToQColor(back));
      {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(forms::ToQColor(fore));
        painter.drawText(QPoint(margin, 2 * margin), line);
      }
      const QImage drawn = canvas.toImage().convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) ink += drawn.pixel(x, y) != forms::ToQColor(back).rgb();
    }
    return ink;
  }
};

TEST_P(TextWindowFrame, CoversNoGlyphOfAnyWindow) {
  const FrameCase& c = GetParam();
  ColourTheFrame();
  ASSERT_EQ(F().Shape1.BorderColor(), FrameColour);
  if (c.font != Font::Start && c.font != Font::SerifWhileShown) ChooseFace(FaceOf(c.font));
  if (!c.options.empty()) {
    ShowReadingPage(1);
    for (const char* option : c.options) Run(option);
  }
  SetChars(c.chars);
  if (c.width > 0) SetWidth(c.width);
  QString text = GradedText();
  if (c.text != Text::Graded) {
    // The window is as wide as the line, a clear pixel and the frame on both
    // sides.
    const forms::Fit fit = c.text == Text::InkFillsTheRoom ? forms::Fit::Ink : forms::Fit::Advance;
    SetWidth(OneLineWidth(FullLine, forms::ToQFont(F().Label19.Font()), fit) + 2 * F().Shape1.BorderWidth() + 2);
    text = (FullLine + QStringLiteral("\r\n")).repeated(6);
  }
  Open(WriteText(text));

  std::set<qsizetype> lineCounts;
  qsizetype fullLines = 0;
  auto expectWhole = [&] {
    const QStringList lines = ExpectFrameCoversNoGlyph();
    lineCounts.insert(ShownLines(lines));
    fullLines += lines.count(FullLine);
  };
  int windows = 0;
  for (int tick = 0; tick < 300; ++tick) {
    Tick();
    if (!R().TextOpen) break;
    SCOPED_TRACE(testing::Message() << "window " << windows);
    expectWhole();
    if (c.font == Font::SerifWhileShown && windows == FontChangeWindow) {
      ASSERT_EQ(ShownLines(F().Label19.Lines()), 1);
      // The window on the screen takes the new face at once: its line no
      // longer fits one line.
      ChooseFace(FaceOf(Font::SerifWhileShown));
      SCOPED_TRACE("after the font change");
      expectWhole();
    }
    ++windows;
    // One window shows what is wrong.
    if (HasFailure()) return;
  }
  EXPECT_FALSE(R().TextOpen) << "the reading ends";
  if (c.font == Font::SerifWhileShown) {
    EXPECT_GT(windows, FontChangeWindow) << "the font changed midway";
  }
  if (c.text == Text::InkFillsTheRoom) {
    EXPECT_GT(fullLines, 0) << "a line as wide as the room inside the frame is shown on one line";
  } else if (c.text == Text::AdvanceFillsTheRoom) {
    EXPECT_EQ(fullLines, 0) << "the last letter's ink would reach past the room: the line is wrapped";
  } else if (c.options.empty()) {
    for (qsizetype count = 1; count <= 15; ++count)
      EXPECT_TRUE(lineCounts.contains(count)) << "a window of " << count << " lines";
  } else {
    EXPECT_TRUE(lineCounts.contains(15)) << "windows of one character per line";
  }
}

// The start face chosen again by its installed name, at the start size,
// draws every window as at the start, pixel for pixel.
TEST_F(TextWindowFrame, TheStartFaceChosenAgainDrawsTheSameWindows) {
  const QString path = WriteText(GradedText());
  SetChars(Chars);
  auto readAll = [&] {
    std::vector<QImage> windows;
    Open(path);
    for (int tick = 0; tick < 300 && R().TextOpen; ++tick) {
      Tick();
      if (R().TextOpen) windows.push_back(F().Widget()->grab(F().Label19.Widget()->geometry()).toImage());
    }
    return windows;
  };
  const std::vector<QImage> atStart = readAll();
  ASSERT_GT(atStart.size(), 40u);
  ChooseFace(QStringLiteral("Liberation Sans"));
  const std::vector<QImage> chosenAgain = readAll();
  ASSERT_EQ(chosenAgain.size(), atStart.size());
  for (std::size_t k = 0; k < atStart.size(); ++k) {
    EXPECT_EQ(chosenAgain[k].size(), atStart[k].size()) << "window " << k;
    EXPECT_TRUE(chosenAgain[k] == atStart[k]) << "window " << k;
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TextWindowFrame,
    testing::Values(
        FrameCase{"StartFont", Text::Graded, Font::Start, Chars, 0, {}},
        FrameCase{"StartFaceChosenAgain", Text::Graded, Font::StartFaceAgain, Chars, 0, {}},
        FrameCase{"SerifFaceChosenBeforeTheText", Text::Graded, Font::Serif, Chars, 0, {}},
        FrameCase{"LiberationSerif", Text::Graded, Font::LiberationSerif, Chars, 0, {}},
        FrameCase{"NarrowFace", Text::Graded, Font::Narrow, Chars, 0, {}},
        FrameCase{"FaceWithoutCyrillic", Text::Graded, Font::NoCyrillic, Chars, 0, {}},
        FrameCase{"NarrowFaceALineAsWideAsTheRoom", Text::InkFillsTheRoom, Font::Narrow, 80, 0, {}},
        FrameCase{"SerifFaceChosenWhileAWindowShows", Text::Graded, Font::SerifWhileShown, Chars, SerifWrapsWidth, {}},
        FrameCase{"ALineAsWideAsTheRoomInsideTheFrame", Text::InkFillsTheRoom, Font::Start, 80, 0, {}},
        FrameCase{"ALineAdvancingAsFarAsTheRoom", Text::AdvanceFillsTheRoom, Font::Start, 80, 0, {}},
        FrameCase{"OneCharacterPerLine", Text::Graded, Font::Start, 15, 0, {"OpenMenu1312TMN1"}},
        FrameCase{
            "ReversedOneCharacterPerLine", Text::Graded, Font::Start, 15, 0, {"OpenMenu1321TMN1", "OpenMenu1312TMN1"}}),
    [](const testing::TestParamInfo<FrameCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace readingtest
