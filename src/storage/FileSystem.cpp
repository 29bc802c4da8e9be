#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FileError.h"

namespace storage {
namespace {

void RequireName(const QString& path) {
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
}

// Exists as an entry of its own, a dangling link included.
bool Present(const QFileInfo& info) { return info.exists() || info.isSymLink(); }
bool IsFolder(const QFileInfo& info) { return info.isDir() && !info.isSymLink(); }

FileError NotFound(const QString& path) {
  return FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
}
FileError PathNotFound(const QString& path) {
  return FileError(ErrPathNotFound, QStringLiteral("Path not found: %1").arg(path));
}
FileError AccessError(const QString& path, const QString& why) {
  return FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1: %2").arg(path, why));
}

int AttributesOf(const QFileInfo& info) {
  int attributes = Attribute::Normal;
  if (IsFolder(info)) attributes |= Attribute::Directory;
  if (info.fileName().startsWith(QLatin1Char('.'))) attributes |= Attribute::Hidden;
  if (!info.isSymLink() && !(info.permissions() & QFileDevice::WriteOwner)) attributes |= Attribute::ReadOnly;
  return attributes;
}

}  // namespace

void Kill(const QString& path) {
  RequireName(path);
  const QFileInfo info(path);
  if (!Present(info)) throw NotFound(path);
  if (IsFolder(info)) throw AccessError(path, QStringLiteral("is a folder"));
  QFile file(path);
  if (!file.remove()) throw AccessError(path, file.errorString());
}

void MkDir(const QString& path) {
  RequireName(path);
  const QFileInfo info(path);
  if (Present(info)) throw AccessError(path, QStringLiteral("already exists"));
  if (!info.absoluteDir().exists()) throw PathNotFound(path);
  if (!QDir().mkdir(path)) throw AccessError(path, QStringLiteral("cannot create the folder"));
}

void ChDir(const QString& path) {
  RequireName(path);
  if (!QFileInfo(path).isDir() || !QDir::setCurrent(path)) throw PathNotFound(path);
}

QString CurDir() { return QDir::currentPath(); }

void RmDir(const QString& path) {
  RequireName(path);
  const QFileInfo info(path);
  if (!IsFolder(info)) throw PathNotFound(path);
  if (!QDir().rmdir(path)) throw AccessError(path, QStringLiteral("cannot remove the folder (not empty?)"));
}

QList<FolderEntry> ListFolder(const QString& folder) {
  RequireName(folder);
  const QFileInfo info(folder);
  if (!IsFolder(info)) throw PathNotFound(folder);
  if (!info.isReadable()) throw AccessError(folder, QStringLiteral("cannot be read"));
  QList<FolderEntry> entries;
  const QDir dir(folder);
  const QFileInfoList infos =
      dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  entries.reserve(infos.size());
  for (const QFileInfo& entry : infos) entries.append({entry.fileName(), AttributesOf(entry)});
  return entries;
}

int GetAttr(const QString& path) {
  RequireName(path);
  const QFileInfo info(path);
  if (!Present(info)) throw NotFound(path);
  return AttributesOf(info);
}

void ClearAttr(const QString& path) {
  RequireName(path);
  const QFileInfo info(path);
  if (!Present(info)) throw NotFound(path);
  if (info.isSymLink()) return;  // a link has no permissions of its own
  if (!QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner)) {
    throw AccessError(path, QStringLiteral("cannot change its attributes"));
  }
}

}  // namespace storage
