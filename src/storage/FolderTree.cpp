#include "FolderTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <cerrno>
#include <cstring>

#include "EntryPlace.h"
#include "FileError.h"

namespace storage {
namespace {

constexpr int OpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// How many folders of the way down keep their handles open. A deeper tree
// holds no more: the walk opens a folder it left behind again through the
// ".." of the folder below when it comes back to it.
constexpr qsizetype OpenLevels = 32;

FileError AccessError(const QString& path, const QByteArray& entry, int error) {
  return FileError(ErrPathFileAccess,
                   QStringLiteral("Path/file access error: %1: %2: %3")
                       .arg(path, QFile::decodeName(entry), QString::fromLocal8Bit(std::strerror(error))));
}

// A listing of the open folder `folder`, from its start; nullptr when it
// cannot be read. The folder's own handle stays the caller's.
DIR* OpenListing(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  DIR* listing = ::fdopendir(fd);
  if (!listing) ::close(fd);
  return listing;
}

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A folder on the way down: its handle (-1 while closed), what it is, its
// name in the folder above, and its folders still to take away.
struct Level {
  int fd;
  dev_t device;
  ino_t inode;
  QByteArray name;
  QList<QByteArray> folders;
};

class TreeWalk {
 public:
  explicit TreeWalk(const QString& path) : path_(path) {}
  ~TreeWalk() {
    for (const Level& level : levels_)
      if (level.fd >= 0) ::close(level.fd);
  }
  TreeWalk(const TreeWalk&) = delete;
  TreeWalk& operator=(const TreeWalk&) = delete;

  qsizetype Depth() const { return levels_.size(); }

  // Goes down into the open folder `fd`, named `name` in the folder above:
  // reads it once, takes away everything in it but its folders, and keeps
  // those for later.
  void Enter(int fd, const QByteArray& name) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      const int error = errno;
      ::close(fd);
      throw AccessError(path_, name, error);
    }
    levels_.push_back({fd, info.st_dev, info.st_ino, name, {}});
    if (levels_.size() > OpenLevels) {
      Level& left = levels_[levels_.size() - 1 - OpenLevels];
      ::close(left.fd);
      left.fd = -1;
    }
    QList<QByteArray> entries;
    QList<QByteArray>& folders = levels_.back().folders;
    DIR* listing = OpenListing(fd);
    if (!listing) throw AccessError(path_, name, errno);
    while (const dirent* entry = ::readdir(listing)) {
      if (IsDotOrDotDot(entry->d_name)) continue;
      bool folder = entry->d_type == DT_DIR;
      if (entry->d_type == DT_UNKNOWN) {
        struct stat about {};
        folder = ::fstatat(fd, entry->d_name, &about, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(about.st_mode);
      }
      (folder ? folders : entries).emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const QByteArray& entry : entries) Remove(entry);
  }

  // Takes the entry `name` of the deepest folder away as it stands; a folder
  // that took its place meanwhile waits with the other folders.
  void Remove(const QByteArray& name) {
    Level& here = levels_.back();
    if (::unlinkat(here.fd, name.constData(), 0) == 0 || errno == ENOENT) return;
    if (errno == EISDIR) {
      here.folders.push_back(name);
      return;
    }
    throw AccessError(path_, name, errno);
  }

  // The deepest folder's next folder to take away; false when none is left.
  bool Descend() {
    Level& here = levels_.back();
    while (!here.folders.empty()) {
      const QByteArray name = std::move(here.folders.back());
      here.folders.pop_back();
      const int next = ::openat(here.fd, name.constData(), OpenFolder);
      if (next >= 0) {
        Enter(next, name);
        return true;
      }
      if (errno == ENOENT) continue;  // gone meanwhile
      // No folder any longer, or a link now: it goes as an entry.
      if (errno == ENOTDIR || errno == ELOOP) {
        Remove(name);
        continue;
      }
      throw AccessError(path_, name, errno);
    }
    return false;
  }

  // The deepest folder is empty: back up into the folder above, which takes
  // it away.
  void Ascend() {
    Level& here = levels_.back();
    Level& above = levels_[levels_.size() - 2];
    if (above.fd < 0) {
      // The ".." of a folder leads wherever it stands now: only the folder
      // the walk came down through will do.
      const int fd = ::openat(here.fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      struct stat info {};
      if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_dev != above.device || info.st_ino != above.inode) {
        if (fd >= 0) ::close(fd);
        throw FileError(ErrPathFileAccess,
                        QStringLiteral("Path/file access error: %1: %2 was moved while being removed")
                            .arg(path_, QFile::decodeName(above.name)));
      }
      above.fd = fd;
    }
    ::close(here.fd);
    const QByteArray name = std::move(here.name);
    levels_.pop_back();
    if (::unlinkat(levels_.back().fd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
      throw AccessError(path_, name, errno);
  }

  // The folder the walk started in, emptied: its handle goes.
  void Leave() {
    if (levels_.back().fd >= 0) ::close(levels_.back().fd);
    levels_.clear();
  }

 private:
  QString path_;
  QList<Level> levels_;
};

}  // namespace

void RemoveTree(const QString& path) {
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
  const EntryPlace place(path);
  const int top = ::openat(place.Folder(), place.Name(), OpenFolder);
  if (top < 0) {
    if (errno == EACCES) throw AccessError(path, place.Name(), errno);
    throw FileError(ErrPathNotFound, QStringLiteral("Path not found: %1").arg(path));
  }
  TreeWalk walk(path);
  walk.Enter(top, place.Name());
  // Depth first: a folder goes as soon as the last folder in it went.
  while (true) {
    if (walk.Descend()) continue;
    if (walk.Depth() == 1) break;
    walk.Ascend();
  }
  walk.Leave();
  if (::unlinkat(place.Folder(), place.Name(), AT_REMOVEDIR) != 0) throw AccessError(path, place.Name(), errno);
}

bool RemoveFolderHoldingOnly(const QString& path, const QStringList& names) {
  try {
    const EntryPlace place(path);
    const int folder = ::openat(place.Folder(), place.Name(), OpenFolder);
    if (folder < 0) return false;
    DIR* listing = OpenListing(folder);
    bool onlyThose = listing != nullptr;
    QList<QByteArray> found;
    // Each name can stand once: an entry more is one of another name.
    while (onlyThose && found.size() <= names.size()) {
      const dirent* entry = ::readdir(listing);
      if (!entry) break;
      if (IsDotOrDotDot(entry->d_name)) continue;
      struct stat info {};
      onlyThose = names.contains(QFile::decodeName(entry->d_name)) &&
                  ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
      found.emplace_back(entry->d_name);
    }
    if (listing) ::closedir(listing);
    onlyThose = onlyThose && found.size() <= names.size();
    for (const QByteArray& name : found)
      if (onlyThose && ::unlinkat(folder, name.constData(), 0) != 0 && errno != ENOENT) onlyThose = false;
    ::close(folder);
    return onlyThose && ::unlinkat(place.Folder(), place.Name(), AT_REMOVEDIR) == 0;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace storage
