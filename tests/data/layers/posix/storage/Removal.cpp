// Storage reaches its entries itself: its own header and the POSIX calls,
// no refusal.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "EntryPlace.h"
#include "storage/EntryPlace.h"

namespace storage {

bool Remove(const QString& path) {
  const EntryPlace place(path);
  const int fd = openat(place.Folder(), place.Name(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  DIR* folder = fdopendir(fd);
  closedir(folder);
  mkdir("x", 0700);
  return unlinkat(place.Folder(), place.Name(), AT_REMOVEDIR) == 0;
}

}  // namespace storage
