// Labels: AutoSize follows caption and font at once; the design font keeps
// the design line height; word wrap without AutoSize.

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <QWidget>
#include <functional>

#include "DesignSizes.h"
#include "FormFixture.h"
#include "WholeLines.h"
#include "forms/TextLayout.h"
#include "forms/Twips.h"

namespace formstest {
namespace {

using support::DrawWholeLine;
using support::ExpectedLines;

forms::Font DesignFont(double size = 11.25) {
  forms::Font f;
  f.Name = QStringLiteral("Microsoft Sans Serif");
  f.Size = size;
  return f;
}

int AdvancePixels(const forms::Font& font, const QString& text) {
  return QFontMetrics(forms::ToQFont(font)).horizontalAdvance(text);
}

struct AutoSizeCase {
  const char* name;
  const char* caption;
  double size;
  bool bold;
  double expectedHeight;  // twips
  int lines;
};
// A failing case names its row.
void PrintTo(const AutoSizeCase& c, std::ostream* os) {
  *os << '"' << c.caption << "\" at " << c.size << " pt" << (c.bold ? " bold" : "");
}

class AutoSizeTable : public FormTest, public testing::WithParamInterface<AutoSizeCase> {};

TEST_P(AutoSizeTable, SizeFollowsCaptionAndFont) {
  const AutoSizeCase& c = GetParam();
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.Move(100, 100, 5, 5);
  auto font = DesignFont(c.size);
  font.Bold = c.bold;
  label.SetFont(font);
  label.SetAutoSize(true);
  label.SetCaption(QString::fromUtf8(c.caption));

  EXPECT_EQ(label.Height(), c.expectedHeight);
  int widest = 0;
  for (const QString& line : QString::fromUtf8(c.caption).split(QStringLiteral("\r\n")))
    widest = std::max(widest, AdvancePixels(font, line));
  EXPECT_EQ(label.Width(), widest * 15.0);
  EXPECT_EQ(label.Left(), 100);  // the place is kept
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoSizeTable,
                         testing::Values(AutoSizeCase{"DesignFont", "Пользовательский интерфейс", 11.25, false, 270, 1},
                                         AutoSizeCase{"DesignFontBold", "Параметры чтения", 11.25, true, 270, 1},
                                         AutoSizeCase{"SmallFont", "Ладовир", 8.25, false, 195, 1},
                                         AutoSizeCase{"GlyphFont", "<", 14.25, false, 345, 1},
                                         AutoSizeCase{"TwoLines", "Первая\r\nвторая строка", 11.25, false, 540, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormTest, DesignFaceIsDrawnInAFaceOfCloseWidths) {
  // The design title of the widest panel section fits the panel's design
  // width (3915 twips) from its Left of 180 with room to spare.
  const int width = AdvancePixels(DesignFont(), QStringLiteral("Пользовательский интерфейс"));
  EXPECT_GT(width * 15, 2800);
  EXPECT_LT(width * 15 + 180, support::DesignPanelWidth - 315);  // the notice arrow stands at width - 315
}

TEST_F(FormTest, AutoSizeFollowsAFontChangeAtOnce) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.SetFont(DesignFont());
  label.SetAutoSize(true);
  label.SetCaption(QStringLiteral("Заголовок"));
  const double regular = label.Width();
  label.SetFontBold(true);
  EXPECT_GT(label.Width(), regular);
  label.SetFontSize(14.25);
  EXPECT_EQ(label.Height(), 345);
  label.SetFontUnderline(true);
  label.SetFontItalic(true);
  EXPECT_TRUE(label.Font().Underline && label.Font().Italic && label.Font().Bold);
}

TEST_F(FormTest, LabelWithoutAutoSizeWrapsWordsAndKeepsItsSize) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.SetFont(DesignFont());
  label.Move(0, 0, 1500, 1000);
  label.SetCaption(QStringLiteral("слово слово слово слово"));
  EXPECT_EQ(label.Width(), 1500);
  EXPECT_EQ(label.Height(), 1000);

  label.SetForeColor(0x000000);
  label.SetBackColor(0xFFFFFF);
  Input();
  // Lines are 18 pixels apart: ink on the second and third line, none below.
  const QImage shot = label.Widget()->grab().toImage();
  auto inkInRow = [&](int top) {
    for (int y = top; y < std::min(top + 18, shot.height()); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y).lightness() < 128) return true;
    return false;
  };
  EXPECT_TRUE(inkInRow(0));
  EXPECT_TRUE(inkInRow(18));
  EXPECT_FALSE(inkInRow(54));
}

TEST_F(FormTest, AWordWiderThanTheLabelIsBrokenWhereItsLinesEnd) {
  const QFontMetrics metrics(forms::ToQFont(DesignFont()));
  const QString word = QStringLiteral("Превысокомногорассмотрительствующий");
  const struct {
    const char* name;
    QString text;
    int width;  // pixels
  } cases[] = {
      {"alone", word, 60},
      {"after other words", QStringLiteral("Ах ты ") + word + QStringLiteral(" конец"), 80},
      {"on its own line of a paragraph", QStringLiteral("Он\r\n") + word + word, 100},
      {"narrower than one letter", QStringLiteral("Шум"), 1},
      {"with a character beyond 16 bits", word + QString::fromUcs4(U"\U0001F600") + word, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList lines = forms::WrapLines(c.text, metrics, c.width);
    QString rejoined;
    for (const QString& line : lines) {
      // A line wider than the width is a single character that cannot be cut.
      if (line.size() > 1 && !(line.size() == 2 && line[0].isHighSurrogate())) {
        EXPECT_LE(metrics.horizontalAdvance(line), c.width) << line.toStdString();
      }
      EXPECT_FALSE(line.endsWith(QChar(0xD83D))) << "a surrogate pair is never split";
      rejoined += line;
    }
    QString expected = c.text;
    expected.remove(QStringLiteral("\r\n"));
    // Only the blanks where a line was wrapped go.
    EXPECT_EQ(QString(rejoined).remove(QLatin1Char(' ')), expected.remove(QLatin1Char(' ')));
    EXPECT_GT(lines.size(), 1);
  }
}

TEST_F(FormTest, TheWordWidthsKeptPerFontWrapAsMeasuringAfreshDoes) {
  // A reading wraps texts of the same words again and again with the widths
  // it kept (of a word, those of the word shaped to draw it): the lines and
  // the lengths of the first lines stay those of a fresh measure, in any
  // font, at any width, for the same text again, whatever the words hold.
  const QString texts[] = {
      QStringLiteral("Мальчик долго читал книгу, и вечер тянулся медленно.\r\n  За окном шёл снег, в печи "
                     "потрескивали дрова,\nПревысокомногорассмотрительствующий а старые часы на стене отсчитывали "
                     "минуты.   "),
      QStringLiteral("LA AVATAR ALL LA To Yo TAL L A — В 1990 — 2000 гг. «ТАК» 17,5 % ... (Уж) \"Ту\" — 7 ТА"),
      QString::fromUtf8("и AVA L и Yo А и\u0306 e\u0301te\u0301 на\u0301до 漢字 и \U0001F600 smile ∑ ∞ a\tb и\tв "
                        "שלום עולם and мир"),
  };
  forms::Font bold = DesignFont();
  bold.Bold = true;
  forms::Font italic = DesignFont();
  italic.Italic = true;
  forms::Font underlined = DesignFont(14.25);
  underlined.Underline = true;
  forms::Font serif = DesignFont();
  serif.Name = QStringLiteral("Times New Roman");
  const forms::Font fonts[] = {DesignFont(), bold, italic, underlined, serif};
  for (const QString& text : texts) {
    for (const forms::Font& font : fonts) {
      const QFont qfont = forms::ToQFont(font);
      const QFontMetrics metrics(qfont);
      for (const int width : {40, 120, 400}) {
        SCOPED_TRACE(testing::Message() << text.left(12).toStdString() << ", " << qfont.key().toStdString()
                                        << ", width " << width);
        const QStringList fresh = forms::WrapLines(text, metrics, width);
        for (int again = 0; again < 2; ++again) {
          EXPECT_EQ(forms::WrapLines(text, qfont, width), fresh);
          for (qsizetype count = 1; count <= fresh.size(); ++count)
            EXPECT_EQ(forms::LengthOfFirstLines(text, qfont, width, count),
                      forms::LengthOfFirstLines(text, metrics, width, count));
        }
        // Another text of the same words is not taken for the one kept.
        const QString shorter = text.left(40);
        EXPECT_EQ(forms::WrapLines(shorter, qfont, width), forms::WrapLines(shorter, metrics, width));
      }
    }
  }
}

TEST_F(FormTest, AnAlignedLabelDrawsEachLineWhereItsWidthPutsIt) {
  // The reading's text window is a centred label: its lines stand where the
  // free width beside them, halved, puts them, the glyphs on the design
  // baseline.
  const forms::Font font = DesignFont();
  const QString caption = QStringLiteral(
      "Мальчик долго читал книгу, и вечер тянулся медленно. За окном шёл снег,\r\nв печи потрескивали дрова, "
      "а старые часы  на стене  отсчитывали минуты. ");
  auto& label = form->Add<forms::Label>(QStringLiteral("Label19"), *form);
  label.SetFont(font);
  label.Move(0, 0, 4500, 1500);
  label.SetForeColor(0x000000);
  label.SetBackColor(0xFFFFFF);
  label.SetCaption(caption);
  Input();
  for (const int alignment : {forms::AlignCenter, forms::AlignRight, forms::AlignLeft}) {
    SCOPED_TRACE(alignment);
    label.SetAlignment(alignment);
    const QPixmap shot = label.Widget()->grab();

    const QStringList lines = label.Lines();
    ASSERT_GE(lines.size(), 3);
    const int width = label.Widget()->width();
    const QImage expected = ExpectedLines(
        shot.size(), shot.devicePixelRatio(), font, lines,
        [&](QPainter& painter, const QString& line, const QFontMetrics& metrics, int baseline) {
          const int free = width - metrics.horizontalAdvance(line);
          const int x = alignment == forms::AlignCenter ? free / 2 : alignment == forms::AlignRight ? free : 0;
          painter.drawText(QPoint(x, baseline), line);
        });
    EXPECT_EQ(shot.toImage(), expected);
  }
}

TEST_F(FormTest, ALabelDrawnFromItsKeptWordsLooksAsItsWholeLinesDo) {
  // A label draws its lines from words shaped once per font. Whatever the
  // words hold (kerning against a blank, several scripts, marks, characters
  // of another face, tabs, right-to-left text, a slanted or underlined face),
  // every pixel is the one Qt draws for the whole line, the first time and
  // again from the kept words.
  const struct {
    const char* name;
    QString caption;
    bool leftAligned = true;  // also checked left-aligned
  } captions[] = {
      {"prose", QStringLiteral("Мальчик долго читал книгу, и вечер тянулся медленно.\r\nЗа окном шёл снег.")},
      {"kerning against blanks", QStringLiteral("LA AVATAR ALL LA To Yo TAL L A")},
      {"words of digits and signs", QStringLiteral("— В 1990 — 2000 гг. «ТАК» 17,5 % ... (Уж) \"Ту\" — 7 ТА")},
      {"two scripts", QStringLiteral("и AVA L и Yo А")},
      {"leading, double and trailing blanks", QStringLiteral("  За  окном   шёл снег  ")},
      {"combining marks", QString::fromUtf8("и\u0306 e\u0301te\u0301 на\u0301до")},
      {"other faces", QString::fromUtf8("漢字 и \U0001F600 smile ∑ ∞")},
      {"a tab", QStringLiteral("a\tb и\tв")},
      // Left-aligned, a right-to-left line is drawn by drawText on the
      // label's widget, which a reference drawn on a pixmap does not match.
      {"right to left", QString::fromUtf8("שלום עולם and мир"), false},
  };
  forms::Font italic = DesignFont();
  italic.Italic = true;
  italic.Bold = true;
  forms::Font underlined = DesignFont(14.25);
  underlined.Underline = true;
  forms::Font serif = DesignFont();
  serif.Name = QStringLiteral("Times New Roman");
  forms::Font mono = DesignFont(9.75);
  mono.Name = QStringLiteral("Courier New");
  mono.Bold = true;
  const forms::Font fonts[] = {DesignFont(), italic, underlined, serif, mono};

  auto& label = form->Add<forms::Label>(QStringLiteral("Label19"), *form);
  label.Move(0, 0, 6000, 900);
  label.SetForeColor(0x000000);
  label.SetBackColor(0xFFFFFF);
  Input();
  for (const auto& c : captions) {
    for (const forms::Font& font : fonts) {
      for (const int alignment : {forms::AlignCenter, forms::AlignRight, forms::AlignLeft}) {
        if (alignment == forms::AlignLeft && !c.leftAligned) continue;
        SCOPED_TRACE(testing::Message() << c.name << ", " << font.Name.toStdString() << " " << font.Size
                                        << (font.Italic ? " italic" : "") << ", alignment " << alignment);
        label.SetFont(font);
        label.SetAlignment(alignment);
        label.SetCaption(c.caption);
        const QImage first = label.Widget()->grab().toImage();
        const QImage again = label.Widget()->grab().toImage();

        const QFont qfont = forms::ToQFont(font);
        const int width = label.Widget()->width();
        const QImage expected =
            ExpectedLines(label.Widget()->size(), 1.0, font, label.Lines(),
                          [&](QPainter& painter, const QString& line, const QFontMetrics&, int baseline) {
                            DrawWholeLine(painter, line, qfont, alignment, width, baseline);
                          });
        EXPECT_EQ(first, expected);
        EXPECT_EQ(again, expected);
      }
    }
  }
}

// A black-on-white label centring its lines, as the reading's text window
// does, `width` by `height` twips.
forms::Label& CentredLabel(forms::Form& form, double width, double height, const forms::Font& font) {
  auto& label = form.Add<forms::Label>(QStringLiteral("Label19"), form);
  label.Move(0, 0, width, height);
  label.SetForeColor(0x000000);
  label.SetBackColor(0xFFFFFF);
  label.SetAlignment(forms::AlignCenter);
  label.SetFont(font);
  return label;
}

TEST_F(FormTest, ALabelKeepsItsLinesAndTheirInkInsideItsInset) {
  // A frame laid over a label's edges covers its outermost pixels: a label
  // keeping that room clear wraps its lines inside it, and where the ink of
  // a line's end letter reaches past the line's advance ("а" at the end, an
  // italic letter at the start), the line is wrapped or moved so that the
  // ink stays inside too. At every width around a line's own, in every
  // alignment, the room and a clear pixel inside it hold no ink, and the
  // label shows its lines as Qt draws them whole, kept inside.
  forms::Font italic = DesignFont();
  italic.Italic = true;
  italic.Bold = true;
  const QString caption = QStringLiteral("Вдруг у дороги друзья рубили дрова\r\nfjord дрова");
  forms::Label& label = CentredLabel(*form, 6000, 1800, DesignFont());
  label.SetCaption(caption);
  Input();
  for (const forms::Font& font : {DesignFont(), italic}) {
    label.SetFont(font);
    const QFont qfont = forms::ToQFont(font);
    const int advance = QFontMetrics(qfont).horizontalAdvance(QStringLiteral("Вдруг у дороги друзья рубили дрова"));
    for (const int inset : {1, 3}) {
      for (int width = advance - 2; width <= advance + 4; ++width) {
        for (const int alignment : {forms::AlignCenter, forms::AlignRight, forms::AlignLeft}) {
          SCOPED_TRACE(testing::Message() << (font.Italic ? "italic" : "regular") << ", inset " << inset << ", room "
                                          << width << ", alignment " << alignment);
          label.SetTextInset(inset);
          label.Move(0, 0, forms::ToTwips(width + 2 * inset + 2), 1800);
          label.SetAlignment(alignment);
          ASSERT_EQ(label.LineWidthPixels(), width);
          const QStringList lines = label.Lines();
          EXPECT_EQ(lines, forms::WrapLines(caption, QFontMetrics(qfont), width, forms::Fit::Ink));
          const QImage shot = label.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
          int inked = 0;
          for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
              const int clear = inset + 1;
              const bool room = x < clear || y < clear || x >= shot.width() - clear || y >= shot.height() - clear;
              if (room && shot.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
            }
          EXPECT_EQ(inked, 0) << "pixels of ink in the room at the edges or next to it";
          const QImage expected = ExpectedLines(
              label.Widget()->size(), 1.0, font, lines,
              [&](QPainter& painter, const QString& line, const QFontMetrics&, int baseline) {
                DrawWholeLine(painter, line, qfont, alignment, width, baseline, true);
              },
              Qt::white, Qt::black, inset, std::nullopt, 1);
          EXPECT_EQ(shot, expected.convertToFormat(QImage::Format_RGB32));
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST_F(FormTest, AutoSizeCountsTheInset) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.SetFont(DesignFont());
  label.SetTextInset(2);
  label.SetAutoSize(true);
  label.SetCaption(QStringLiteral("Первая\r\nвторая строка"));
  EXPECT_EQ(label.Height(), (2 * 18 + 2 * 2) * 15.0);
  // The room and a clear pixel on either side.
  EXPECT_EQ(label.Width(), (AdvancePixels(DesignFont(), QStringLiteral("вторая строка")) + 2 * 3) * 15.0);
}

TEST_F(FormTest, ALabelShowingTheStartOfATextFittedBeforeDrawsItsWholeLines) {
  // A reading tick fits a longer text to the window's lines and then shows
  // the start of it that fits, drawn from the words the fitting met. Cut
  // inside a word, at a blank, after a line break or nowhere, the label
  // shows the lines of its own caption, every pixel as Qt draws them whole.
  const forms::Font font = DesignFont();
  const QFont qfont = forms::ToQFont(font);
  const QFontMetrics metrics(qfont);
  const QString text = QStringLiteral(
      "Мальчик долго читал книгу, и вечер тянулся медленно.\r\nЗа окном шёл снег, в печи потрескивали дрова, "
      "а старые часы на стене отсчитывали минуты одну за другой. LA AVATAR ТА.");
  forms::Label& label = CentredLabel(*form, 4500, 1800, font);
  Input();
  const int width = label.Widget()->width();
  const qsizetype inWord = text.indexOf(QStringLiteral("тянулся")) + 3;
  const qsizetype atBlank = text.indexOf(QStringLiteral(" в печи"));
  const qsizetype afterBlank = atBlank + 1;
  const qsizetype afterBreak = text.indexOf(QStringLiteral("За"));
  for (const qsizetype cut : {inWord, atBlank, afterBlank, afterBreak, text.size()}) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut);
    forms::LengthOfFirstLines(text, qfont, width, 2);
    label.SetCaption(text.left(cut));
    const QStringList lines = label.Lines();
    EXPECT_EQ(lines, forms::WrapLines(text.left(cut), metrics, width));
    const QImage expected =
        ExpectedLines(label.Widget()->size(), 1.0, font, lines,
                      [&](QPainter& painter, const QString& line, const QFontMetrics&, int baseline) {
                        DrawWholeLine(painter, line, qfont, forms::AlignCenter, width, baseline);
                      });
    EXPECT_EQ(label.Widget()->grab().toImage(), expected);
  }
}

TEST_F(FormTest, ALabelDrawsAlikeOnceItsKeptWordsHaveGivenWay) {
  // A long reading meets more words than a font keeps: the words met longest
  // ago give way one by one. Drawn and measured past that bound, a label
  // still shows every pixel of its whole lines, and its words keep their
  // widths, both for words kept all along and for words shaped anew.
  const forms::Font font = DesignFont();
  const QFont qfont = forms::ToQFont(font);
  const QFontMetrics metrics(qfont);
  const QString caption =
      QStringLiteral("Мальчик долго читал книгу, и вечер тянулся медленно.\r\nЗа окном шёл снег, LA AVATAR ТА.");
  forms::Label& label = CentredLabel(*form, 6000, 900, font);
  label.SetCaption(caption);
  Input();
  const int width = label.Widget()->width();
  const QImage expected = ExpectedLines(label.Widget()->size(), 1.0, font, label.Lines(),
                                        [&](QPainter& painter, const QString& line, const QFontMetrics&, int baseline) {
                                          DrawWholeLine(painter, line, qfont, forms::AlignCenter, width, baseline);
                                        });
  ASSERT_EQ(label.Widget()->grab().toImage(), expected);
  // Ever new words, many more than a font keeps, wrapped as a reading does;
  // the caption's words are met now and then, as prose repeats its words.
  const QString letters = QStringLiteral("абвгдежзиклмнопрстуфхцчшэюя");
  QString text;
  for (int n = 0; n < 120000; ++n) {
    QString word;
    for (int k = n; k > 0 || word.isEmpty(); k /= int(letters.size())) word += letters[k % letters.size()];
    text += word + QLatin1Char(' ');
    if (n % 2000 == 1999) {
      text += caption;
      EXPECT_EQ(forms::WrapLines(text, qfont, 300), forms::WrapLines(text, metrics, 300));
      text.clear();
    }
  }
  label.SetCaption(QString());
  label.SetCaption(caption);
  EXPECT_EQ(label.Widget()->grab().toImage(), expected);
}

TEST_F(FormTest, TransparentLabelShowsItsContainerUnderIt) {
  auto& panel = form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
  panel.Move(0, 0, 3000, 3000);
  panel.SetBackColor(0x0000FF);  // red
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), panel);
  label.Move(0, 0, 1500, 1500);
  label.SetBackColor(0xFF0000);  // blue
  Input();
  EXPECT_EQ(form->Widget()->grab().toImage().pixelColor(90, 90), QColor(0, 0, 255));
  label.SetBackStyle(forms::Transparent);
  EXPECT_EQ(form->Widget()->grab().toImage().pixelColor(90, 90), QColor(255, 0, 0));
}

}  // namespace
}  // namespace formstest
