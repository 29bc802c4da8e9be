#include "forms/TextLayout.h"

#include <QRegularExpression>
#include <algorithm>

namespace forms {

QStringList SplitLines(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(breaks);
}

namespace {

// The length of the longest start of `line` that fits `widthPixels`: at
// least one character, and never half of a surrogate pair.
qsizetype FittingStart(const QString& line, const QFontMetrics& metrics, int widthPixels) {
  qsizetype lo = 1, hi = line.size();
  if (line.size() > 1 && line[0].isHighSurrogate() && line[1].isLowSurrogate()) lo = 2;
  while (lo < hi) {
    const qsizetype mid = (lo + hi + 1) / 2;
    if (metrics.horizontalAdvance(line.left(mid)) <= widthPixels)
      lo = mid;
    else
      hi = mid - 1;
  }
  if (lo < line.size() && line[lo].isLowSurrogate()) --lo;
  return std::max<qsizetype>(lo, 1);
}

bool IsBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Walks the lines `text` is wrapped into at `widthPixels`: at its own line
// breaks, at word boundaries, and inside a word wider than the whole width.
// Calls emit(start, end) with each line's span in the text (the blanks where
// a line was wrapped belong to no line) until emit returns false. A line is
// measured word by word, so that a long text is shaped once, not once per
// word.
template <class Emit>
void WalkLines(const QString& text, const QFontMetrics& metrics, int widthPixels, Emit emit) {
  const qsizetype size = text.size();
  qsizetype start = 0;  // of the paragraph
  for (;;) {
    qsizetype end = start;
    while (end < size && !IsBreak(text[end])) ++end;
    qsizetype lineStart = start, lineEnd = start;
    int lineWidth = 0;
    qsizetype i = start;
    while (i < end) {
      // Next word with the blanks in front of it.
      qsizetype j = i;
      while (j < end && text[j] == QLatin1Char(' ')) ++j;
      while (j < end && text[j] != QLatin1Char(' ')) ++j;
      const int pieceWidth = metrics.horizontalAdvance(text.mid(i, j - i));
      if (lineEnd > lineStart && lineWidth + pieceWidth > widthPixels) {
        if (!emit(lineStart, lineEnd)) return;
        qsizetype word = i;  // a wrapped line does not start with blanks
        while (word < j && text[word] == QLatin1Char(' ')) ++word;
        lineStart = word;
        lineEnd = j;
        lineWidth = metrics.horizontalAdvance(text.mid(word, j - word));
      } else {
        lineEnd = j;
        lineWidth += pieceWidth;
      }
      // A word wider than the whole line is broken where the line ends.
      while (lineEnd - lineStart > 1 && lineWidth > widthPixels) {
        const qsizetype fit = FittingStart(text.mid(lineStart, lineEnd - lineStart), metrics, widthPixels);
        if (fit >= lineEnd - lineStart) break;
        if (!emit(lineStart, lineStart + fit)) return;
        lineStart += fit;
        lineWidth = metrics.horizontalAdvance(text.mid(lineStart, lineEnd - lineStart));
      }
      i = j;
    }
    if (!emit(lineStart, lineEnd) || end >= size) return;
    start = end + (text[end] == QLatin1Char('\r') && end + 1 < size && text[end + 1] == QLatin1Char('\n') ? 2 : 1);
  }
}

}  // namespace

QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels) {
  QStringList result;
  WalkLines(text, metrics, widthPixels, [&](qsizetype start, qsizetype end) {
    result << text.mid(start, end - start);
    return true;
  });
  return result;
}

qsizetype LengthOfFirstLines(const QString& text, const QFontMetrics& metrics, int widthPixels, qsizetype count) {
  qsizetype lines = 0, length = text.size();
  WalkLines(text, metrics, widthPixels, [&](qsizetype start, qsizetype) {
    if (lines++ < count) return true;
    length = start;
    return false;
  });
  return length;
}

int WidestLine(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace forms
