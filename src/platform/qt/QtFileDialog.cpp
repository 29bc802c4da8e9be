#include "platform/qt/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/FileFilters.h"

namespace platform {

QString OpenDialogStart(const QString& initialPath, const QString& lastFolder) {
  const QString path = initialPath.isEmpty() ? lastFolder : initialPath;
  if (path.isEmpty()) return QString();
  QFileInfo info(path);
  if (info.exists()) return info.absoluteFilePath();
  // A file or folder removed since: the dialog opens where it stood.
  while (!info.isDir()) {
    const QString above = info.absolutePath();
    if (above == info.absoluteFilePath()) return QString();
    info.setFile(above);
  }
  return info.absoluteFilePath();
}

std::optional<QString> QtFileDialog::GetOpenFileName(const OpenFileRequest& request) {
  // Given a file, Qt opens its folder with the file selected.
  const QString start = OpenDialogStart(request.initialPath, lastFolder_);
  const QString chosen = QFileDialog::getOpenFileName(parent_, request.title, start, QtFilterString(request.filters));
  if (chosen.isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

}  // namespace platform
