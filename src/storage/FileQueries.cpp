#include "FileQueries.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "EntryPlace.h"
#include "FileError.h"

namespace storage {
namespace {

// The entry at `path` as a read or write would reach it (`through`), or as
// it stands; none when it cannot be reached.
std::optional<struct stat> Looked(const QString& path, bool through) {
  try {
    const EntryPlace place(path);
    struct stat info {};
    if (through ? place.LookThrough(info) : place.Look(info)) return info;
  } catch (const FileError&) {}
  return std::nullopt;
}

// The entry as it stands is of `type` (S_IFDIR, S_IFREG, S_IFLNK).
bool StandsAs(const QString& path, mode_t type) {
  const std::optional<struct stat> info = Looked(path, false);
  return info && (info->st_mode & S_IFMT) == type;
}

}  // namespace

bool Exists(const QString& path) { return Looked(path, true).has_value(); }

bool FolderExists(const QString& path) {
  const std::optional<struct stat> info = Looked(path, true);
  return info && S_ISDIR(info->st_mode);
}

bool IsPlainFolder(const QString& path) { return StandsAs(path, S_IFDIR); }

bool IsRegularFile(const QString& path) { return StandsAs(path, S_IFREG); }

bool IsLink(const QString& path) { return StandsAs(path, S_IFLNK); }

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

QString ParentFolder(const QString& path) { return QFileInfo(path).absolutePath(); }

QString CanonicalPath(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

QString HomeFolder() { return QDir::homePath(); }

QStringList SubfolderNames(const QString& folder) {
  return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool MakeFolder(const QString& path) {
  try {
    const EntryPlace place(path);
    return ::mkdirat(place.Folder(), place.Name(), 0777) == 0;
  } catch (const FileError&) {
    return false;
  }
}

bool MakeFolderPath(const QString& path) { return QDir().mkpath(path); }

}  // namespace storage
