#pragma once
// Breaking a caption into lines: at its own line breaks (CR LF, CR or LF),
// and, when a width is given, at word boundaries so that lines fit it. A word
// longer than the width stays whole on its own line.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace forms {

QStringList SplitLines(const QString& text);
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels);
int WidestLine(const QStringList& lines, const QFontMetrics& metrics);

}  // namespace forms
