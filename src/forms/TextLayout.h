#pragma once
// Breaking a caption into lines: at its own line breaks (CR LF, CR or LF),
// and, when a width is given, at word boundaries so that lines fit it. A word
// wider than the whole width is broken where a line ends, so that no
// character stands beyond the width.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace forms {

QStringList SplitLines(const QString& text);
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels);
int WidestLine(const QStringList& lines, const QFontMetrics& metrics);

}  // namespace forms
