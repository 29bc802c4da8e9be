#pragma once
// Chains of folders deeper than any path can name: each made and read
// through the handle of the folder above, as no whole path reaches their
// bottom.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace shelltest {

inline constexpr char ChainFolder[] = "d";
inline constexpr char ChainBottom[] = "bottom";

// A chain of `depth` folders below `folder`, each named ChainFolder and
// holding a file `levelFile` when one is named, and the file ChainBottom at
// its bottom. False when a step failed.
inline bool MakeChain(const QString& folder, int depth, const char* levelFile = nullptr) {
  int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool made = fd >= 0;
  const auto put = [&](const char* name) {
    const int file = ::openat(fd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    made = made && file >= 0 && ::write(file, name, 1) == 1;
    if (file >= 0) ::close(file);
  };
  for (int level = 0; made && level < depth; ++level) {
    if (levelFile) put(levelFile);
    made = ::mkdirat(fd, ChainFolder, 0755) == 0;
    const int next = made ? ::openat(fd, ChainFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    ::close(fd);
    fd = next;
    made = made && fd >= 0;
  }
  if (made) put(ChainBottom);
  if (fd >= 0) ::close(fd);
  return made;
}

// How many folders deep the chain below `folder` goes down to its bottom
// file; -1 when there is no such bottom.
inline int ChainDepth(const QString& folder) {
  int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  int depth = 0;
  while (fd >= 0) {
    struct stat info {};
    if (::fstatat(fd, ChainBottom, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      ::close(fd);
      return depth;
    }
    const int next = ::openat(fd, ChainFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(fd);
    fd = next;
    ++depth;
  }
  return -1;
}

}  // namespace shelltest
