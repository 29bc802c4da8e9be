/*
 * Joins root and folder name, adding a slash only where missing.
 */
#include "platform/DataPlace.h"

#include <QDir>

namespace platform {

QString DataFolderPath(const QString& root) { return QDir(root).filePath(QStringLiteral("LD2")); }

}  // namespace platform
