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
// The words kept per font are bounded: past the bound the word met longest
// ago gives way, one at a time, so that a long reading of ever new words
// neither grows nor throws its whole table away at once.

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
  ShapedLine(const QString& line, const QFont& font);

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
    qreal width = 0;                              // the advance, or more where the last glyph stands out
    QChar::Script script = QChar::Script_Common;  // of its letters
    bool kernedBeforeBlank = false;               // its last character
  };
  struct FontWords;

 private:
  bool usable_ = false;
  int width_ = 0;
  FontWords* font_ = nullptr;
  QList<std::pair<qreal, std::shared_ptr<const Word>>> words_;
};

// The width `piece` (a word with the blanks in front of it) takes in a line,
// as QFontMetrics::horizontalAdvance gives it, from the word kept for
// drawing it; -1 for a piece not drawn from shaped words.
int ShapedWidth(const QString& piece, const QFont& font);

}  // namespace forms
