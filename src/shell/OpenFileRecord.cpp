// The program's one open-file record: every open-file dialog of the run
// shows the same title and starts at the file chosen last in any of them.

#include "mainwindow/Form1.h"
#include "shell/Shell.h"

namespace shell {

std::optional<QString> Shell::GetOpenFileName(const QList<platform::FileFilter>& filters) {
  const platform::OpenFileRequest request{
      .title = QStringLiteral("Ладовир 2"), .filters = filters, .initialPath = OpenFileRecordPath};
  std::optional<QString> chosen = form.platform.fileDialog.GetOpenFileName(request);
  if (chosen) OpenFileRecordPath = *chosen;
  return chosen;
}

}  // namespace shell
