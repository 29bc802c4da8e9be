/*
 * Runs the file dialog and remembers the chosen file's folder as the next starting point.
 */
#include "platform/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/FileFilters.h"

namespace platform {

std::optional<QString> QtFileDialog::GetOpenFileName(const OpenFileRequest& request) {
  const QString start = request.initialPath.isEmpty() ? lastFolder_ : request.initialPath;
  const QString chosen =
      QFileDialog::getOpenFileName(parent_, request.title, start, QtFilterString(request.filters));
  if (chosen.isEmpty()) return std::nullopt;
  // Reached only after a choice, so cancelling keeps the earlier folder.
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

}  // namespace platform
