/*
 * Turns the program's filter rows into Qt's filter text: {"Cursors", "*.cur; *.ani"} becomes
 * "Cursors (*.cur *.ani)".
 */
#include "platform/FileFilters.h"

#include <QStringList>

namespace platform {

QString QtFilterString(const QList<FileFilter>& filters) {
  QStringList lines;
  for (const FileFilter& filter : filters) {
    QStringList patterns;
    for (const QString& pattern : filter.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      if (!trimmed.isEmpty()) patterns << trimmed;
    }
    // A row with no usable pattern, such as "" or " ; ", still gets a line and matches every file.
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    lines << QStringLiteral("%1 (%2)").arg(filter.description.trimmed(), patterns.join(QLatin1Char(' ')));
  }
  return lines.join(QStringLiteral(";;"));
}

}  // namespace platform
