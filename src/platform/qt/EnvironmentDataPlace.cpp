#include "platform/qt/EnvironmentDataPlace.h"

#include <QDir>

namespace platform {

EnvironmentDataPlace::EnvironmentDataPlace() {
  QString root = qEnvironmentVariable("LADOVIR_DATA_ROOT");
  if (root.isEmpty()) root = qEnvironmentVariable("XDG_DATA_HOME");
  if (root.isEmpty()) root = QDir::homePath() + QStringLiteral("/.local/share");
  // cleanPath drops trailing separators and keeps "/" itself.
  root_ = QDir::cleanPath(QDir::current().absoluteFilePath(root));
}

}  // namespace platform
