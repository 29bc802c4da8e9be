/*
 * Text cutting and guarded folder deletion: paths are checked before anything is removed, and a
 * storage::FileError comes back as its number.
 */
#include "shell/FileUtilities.h"

#include "storage/FileError.h"
#include "storage/FileQueries.h"
#include "storage/FolderTree.h"

namespace shell {

QString CutAtNullChar(const QString& text) {
  const qsizetype p = text.indexOf(QChar(0));
  return p >= 0 ? text.left(p) : QString();
}

int DelTree(QString folder) {
  folder = folder.trimmed();
  if (folder.isEmpty()) return -1;
  // One slash is dropped, so "/" becomes empty and the separator test below refuses it, as it does
  // a bare name like "Temp".
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  if (!folder.contains(QLatin1Char('/'))) return -1;
  if (!storage::IsPlainFolder(folder)) return -1;

  try {
    storage::RemoveTree(folder);
  } catch (const storage::FileError& e) {
    return e.Number();
  }
  return 0;
}

bool IsUserFolderOf(const QString& dataFolder, const QString& folder) {
  if (!storage::IsPlainFolder(folder)) return false;
  const QString name = storage::FileName(folder);
  if (name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0) return false;
  if (name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
  // Without the empty test, two empty results would compare equal and the folder would pass as a
  // child.
  const QString parent = storage::CanonicalPath(storage::ParentFolder(folder));
  return !parent.isEmpty() && parent == storage::CanonicalPath(dataFolder);
}

}  // namespace shell
