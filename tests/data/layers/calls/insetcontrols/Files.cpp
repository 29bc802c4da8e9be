// Files, folders, settings and processes past storage and the platform,
// through <QString>.
#include <QString>

namespace insetcontrols {

void Keep(const QString& path) {
  QFile file(path);  // refused
  const bool there = QFileInfo::exists(path);  // refused
  QDir().mkpath(path);  // refused
  QSettings settings;  // refused
  QProcess::startDetached(path);  // refused
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);  // refused
}

// Storage's files and the platform's dialogs.
void Fine(Form1& form, const QString& path) {
  const bool there = storage::FileExists(path);
  const QString chosen = form.platform.fileDialog.Open(QStringLiteral("QFile"));
  const int kind = QFileDialogKind + MyQDir;
}

}  // namespace insetcontrols
