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
    if (metrics.horizontalAdvance(line.left(mid)) <= widthPixels) lo = mid;
    else hi = mid - 1;
  }
  if (lo < line.size() && line[lo].isLowSurrogate()) --lo;
  return std::max<qsizetype>(lo, 1);
}

}  // namespace

QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels) {
  QStringList result;
  for (const QString& paragraph : SplitLines(text)) {
    QString line;
    qsizetype i = 0;
    while (i < paragraph.size()) {
      // Next word with the blanks in front of it.
      qsizetype j = i;
      while (j < paragraph.size() && paragraph[j] == QLatin1Char(' ')) ++j;
      while (j < paragraph.size() && paragraph[j] != QLatin1Char(' ')) ++j;
      const QString piece = paragraph.mid(i, j - i);
      if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > widthPixels) {
        result << line;
        qsizetype start = 0;  // a wrapped line does not start with blanks
        while (start < piece.size() && piece[start] == QLatin1Char(' ')) ++start;
        line = piece.mid(start);
      } else {
        line += piece;
      }
      // A word wider than the whole line is broken where the line ends.
      while (line.size() > 1 && metrics.horizontalAdvance(line) > widthPixels) {
        const qsizetype fit = FittingStart(line, metrics, widthPixels);
        if (fit >= line.size()) break;
        result << line.left(fit);
        line.remove(0, fit);
      }
      i = j;
    }
    result << line;
  }
  return result;
}

int WidestLine(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace forms
