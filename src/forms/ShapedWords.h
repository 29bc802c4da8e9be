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

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QString>
#include <memory>
#include <utility>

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
    QList<QGlyphRun> runs;  // positions from the word's start on the baseline
    qreal advance = 0;
    qreal width = 0;  // the advance, or more where the last glyph stands out
  };

 private:
  bool usable_ = false;
  int width_ = 0;
  QList<std::pair<qreal, std::shared_ptr<const Word>>> words_;
};

}  // namespace forms
