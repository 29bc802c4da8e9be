#pragma once
// Drawing a line of a caption from its words shaped once per font: a line is
// cut where its words start (a word with the blanks in front of it, as the
// wrapping measures it), each word's glyphs are kept per font, and the line
// is drawn from them without shaping it again. Prose repeats its words, so a
// reading window of thousands of characters is drawn from words shaped on
// earlier ticks.
//
// A line whose words would not be drawn alike shaped apart (tabs, control
// characters, right-to-left text, underlined or struck-out fonts, letters of
// two scripts, a character kerned against the blank after it) is left to
// Qt's own layout: Usable() is false.
//
// The words kept per font are bounded: past the bound, a word not met for
// the longest while gives way to each new one, so that a long reading of
// ever new words neither grows nor loses the words it keeps meeting.

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <utility>
#include <vector>

namespace forms {

class ShapedLine {
 public:
  struct Word;
  using WordPtr = std::shared_ptr<const Word>;

  ShapedLine(const QString& line, const QFont& font);
  // The line from its words already looked up with ShapedWord, in order;
  // `line` is what they spell.
  ShapedLine(const QString& line, const QFont& font, const std::vector<WordPtr>& words);

  const QString& Text() const { return text_; }

  bool Usable() const { return usable_; }
  // The width the line is drawn in, its trailing blanks included.
  int Width() const { return width_; }
  // Draws the line with the left end of its baseline at `origin`.
  void Draw(QPainter& painter, QPointF origin) const;

  struct Word {
    // The glyphs of one face that follow each other: the face's number in
    // the font's table of faces, and how many glyphs.
    struct Run {
      int face;
      int glyphs;
    };
    QVarLengthArray<Run, 1> runs;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;  // from the word's start on the baseline
    qreal advance = 0;
    // The advance, or more where the last glyph stands out: what the word
    // takes ending a line. A word shaped among others learns it when it
    // first ends a line (-1 until then).
    mutable qreal width = -1;
    int length = 0;  // of the piece, in UTF-16 units
    // Whether the word was met since the words kept were last gone through
    // for one to give way.
    mutable bool met = false;
    QChar::Script script = QChar::Script_Common;  // of its letters
    bool kernedBeforeBlank = false;               // its last character
  };
  struct FontWords;

 private:
  // Takes the next word of the line; false when the line cannot be drawn
  // from its words.
  bool Append(WordPtr word, bool last, QChar::Script& script, qreal& x);
  void Finish(qreal x, const QFont& font);

  QString text_;
  bool usable_ = false;
  int width_ = 0;
  FontWords* font_ = nullptr;
  QList<std::pair<qreal, WordPtr>> words_;
};

// The word kept for `piece` (a word with the blanks in front of it) in
// `font`, shaped now if it is new; null for a piece not drawn from shaped
// words. Its advance, rounded, is the width QFontMetrics::horizontalAdvance
// gives the piece.
ShapedLine::WordPtr ShapedWord(const QString& piece, const QFont& font);

// The words kept for the pieces of `text` from first to second of each span,
// in order, as ShapedWord gives them; the new ones are shaped together, in
// one layout for each script, not one layout each.
std::vector<ShapedLine::WordPtr> ShapedWords(const QString& text,
                                             const std::vector<std::pair<qsizetype, qsizetype>>& pieces,
                                             const QFont& font);

}  // namespace forms
