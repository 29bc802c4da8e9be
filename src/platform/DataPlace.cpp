#include "platform/DataRoot.h"

#include <QDir>

namespace platform {

QString DataRoot() {
  QString root = qEnvironmentVariable("LADOVIR_DATA_ROOT");
  if (root.isEmpty()) root = qEnvironmentVariable("XDG_DATA_HOME");
  if (root.isEmpty()) root = QDir::homePath() + QStringLiteral("/.local/share");
  // cleanPath drops trailing separators and keeps "/" itself.
  return QDir::cleanPath(QDir::current().absoluteFilePath(root));
}

QString DataFolderPath(const QString& root) { return QDir(root).filePath(QStringLiteral("LD2")); }

QString DataFolderPath() { return DataFolderPath(DataRoot()); }

}  // namespace platform
