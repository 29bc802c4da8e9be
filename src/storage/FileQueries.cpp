#include "FileQueries.h"

#include <QDir>
#include <QFileInfo>

namespace storage {

bool Exists(const QString& path) { return QFileInfo::exists(path); }

bool FolderExists(const QString& path) { return QFileInfo(path).isDir(); }

bool IsPlainFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

bool IsLink(const QString& path) { return QFileInfo(path).isSymLink(); }

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

QString ParentFolder(const QString& path) { return QFileInfo(path).absolutePath(); }

QString CanonicalPath(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

QString HomeFolder() { return QDir::homePath(); }

QStringList SubfolderNames(const QString& folder) {
  return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool MakeFolder(const QString& path) { return QDir().mkdir(path); }

bool MakeFolderPath(const QString& path) { return QDir().mkpath(path); }

}  // namespace storage
