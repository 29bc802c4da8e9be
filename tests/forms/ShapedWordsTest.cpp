// The words of a caption shaped once per font: new words met together are
// shaped in one layout and cut apart again, and each must come out as the
// word shaped alone, which is what drawing a line from its words relies on.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <utility>
#include <vector>

#include "FormFixture.h"
#include "forms/Font.h"
#include "forms/ShapedWords.h"
#include "forms/TextLayout.h"

namespace formstest {
namespace {

using Spans = std::vector<std::pair<qsizetype, qsizetype>>;

// The pieces a caption is cut into: in each paragraph, a word with the
// blanks in front of it.
Spans PiecesOf(const QString& text) {
  Spans pieces;
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
      ++i;
      continue;
    }
    qsizetype j = i;
    auto inParagraph = [&] { return j < text.size() && text[j] != QLatin1Char('\r') && text[j] != QLatin1Char('\n'); };
    while (inParagraph() && text[j] == QLatin1Char(' ')) ++j;
    while (inParagraph() && text[j] != QLatin1Char(' ')) ++j;
    pieces.emplace_back(i, j);
    i = j;
  }
  return pieces;
}

// A piece as Qt shapes it alone, laid out as one line.
struct Alone {
  std::vector<quint32> glyphs;
  std::vector<QPointF> positions;
  qreal advance = 0;
};

Alone ShapeAlone(const QString& piece, const QFont& font) {
  QTextLayout layout(piece, font);
  const QTextLine line = forms::LayOutOneLine(layout);
  Alone alone;
  alone.advance = line.horizontalAdvance();
  const QPointF baseline(0, line.y() + line.ascent());
  for (const QGlyphRun& run : line.glyphRuns()) {
    for (const quint32 g : run.glyphIndexes()) alone.glyphs.push_back(g);
    for (const QPointF& p : run.positions()) alone.positions.push_back(p - baseline);
  }
  return alone;
}

TEST_F(FormTest, WordsShapedTogetherComeOutAsEachShapedAlone) {
  // New words of one script are shaped side by side in one layout and cut
  // apart where a blank follows another glyph. Whatever the words hold
  // (kerning, marks, characters of other faces, spaces that are not blanks,
  // a paragraph's first word without a blank, words met twice), each word's
  // glyphs, their places and its advance are those of the word shaped alone.
  const QString text = QString::fromUtf8(
      "Мальчик долго читал книгу, и вечер тянулся медленно, и вечер шёл.\r\n"
      "За  окном   шёл снег LA AVATAR ALL To Yo TAL Г. Т, У: «ТАК» — В 1990 — 2000 гг. 17,5 % ... (Уж)\n"
      "и\u0306 e\u0301te\u0301 на\u0301до 漢字 и \U0001F600 smile ∑ ∞ a\u00A0b 1\u2009000 a\tb שלום мир   ");
  const Spans pieces = PiecesOf(text);
  ASSERT_GT(pieces.size(), 40u);
  struct FontCase {
    const char* name;
    double pixels;
    bool bold, italic;
  } fonts[] = {{"DejaVu Sans", 13.37, false, false},
               {"Liberation Serif", 15.61, true, false},
               {"Liberation Sans", 11.83, false, true}};
  for (const FontCase& f : fonts) {
    // Sizes no other test draws in, so that every word is new to the font.
    QFont font(QString::fromLatin1(f.name));
    font.setPointSizeF(f.pixels);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    SCOPED_TRACE(f.name);
    const std::vector<forms::ShapedLine::WordPtr> words = forms::ShapedWords(text, pieces, font);
    ASSERT_EQ(words.size(), pieces.size());
    const QFontMetrics metrics(font);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const QString piece = text.mid(pieces[k].first, pieces[k].second - pieces[k].first);
      SCOPED_TRACE(piece.toStdString());
      const bool apart = !piece.contains(QLatin1Char('\t')) && !piece.contains(QChar(0x05E9));
      ASSERT_EQ(words[k] != nullptr, apart);
      if (!words[k]) continue;
      const Alone alone = ShapeAlone(piece, font);
      EXPECT_EQ(words[k]->glyphs, alone.glyphs);
      EXPECT_EQ(words[k]->positions, alone.positions);
      EXPECT_EQ(words[k]->advance, alone.advance);
      EXPECT_EQ(qRound(words[k]->advance), metrics.horizontalAdvance(piece));
    }
    // Met again, the words are those kept.
    const std::vector<forms::ShapedLine::WordPtr> again = forms::ShapedWords(text, pieces, font);
    for (std::size_t k = 0; k < pieces.size(); ++k) EXPECT_EQ(again[k], words[k]);
  }
}

}  // namespace
}  // namespace formstest
