#include "forms/TextLayout.h"

#include <QRegularExpression>
#include <algorithm>

namespace forms {

QStringList SplitLines(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(breaks);
}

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
