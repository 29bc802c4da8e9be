#pragma once
// Breaking a caption into lines: at its own line breaks (CR LF, CR or LF),
// and, when a width is given, at word boundaries so that lines fit it. A word
// wider than the whole width is broken where a line ends, so that no
// character stands beyond the width.

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <utility>

namespace forms {

class ShapedLine;

// How a line fits a width: by its advance, or with the ink of its end
// glyphs too, where a side bearing below zero takes it past the advance:
// for lines drawn inside a frame that must cover none of their pixels.
enum class Fit { Advance, Ink };

QStringList SplitLines(const QString& text);
// The characters from `start` to `end` of `text` in place, not copied: for
// looking a piece of a long text up while the text lasts. What keeps it
// keeps OwnCopy(piece).
QString PieceOf(const QString& text, qsizetype start, qsizetype end);
QString OwnCopy(const QString& text);
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels, Fit fit = Fit::Advance);
// How much of the text its first `count` lines of WrapLines hold: the
// characters up to where the next line starts (a line break or the blanks
// where the lines were wrapped included); all of it when it has no more.
qsizetype LengthOfFirstLines(const QString& text, const QFontMetrics& metrics, int widthPixels, qsizetype count,
                             Fit fit = Fit::Advance);
int WidestLine(const QStringList& lines, const QFontMetrics& metrics);

// The same for a font, measured once: the width of every word met is kept
// per font, so that a text of words measured before is wrapped without
// shaping them again, and the last texts wrapped are kept whole, as a
// reading tick fits, sizes and paints the same text.
QStringList WrapLines(const QString& text, const QFont& font, int widthPixels, Fit fit = Fit::Advance);
qsizetype LengthOfFirstLines(const QString& text, const QFont& font, int widthPixels, qsizetype count,
                             Fit fit = Fit::Advance);
int WidestLine(const QStringList& lines, const QFont& font);
// The lines of WrapLines, each ready to be drawn from the words the
// wrapping met.
QList<ShapedLine> WrapShapedLines(const QString& text, const QFont& font, int widthPixels, Fit fit = Fit::Advance);
// The pixels the ink of a line's first glyph reaches left of where the line
// starts, and of its last glyph right of where its advance ends.
std::pair<int, int> EndOverhangs(const QString& line, const QFontMetrics& metrics);

// Lays a layout's whole text out as one line, left to right, its trailing
// blanks counted: the line a caption's line is drawn as.
QTextLine LayOutOneLine(QTextLayout& layout);

// How many pieces of text (words, lines) have been shaped so far to measure
// or draw them: what a benchmark counts a tick.
qint64 WordsShaped();
void CountShapedWord();

}  // namespace forms
