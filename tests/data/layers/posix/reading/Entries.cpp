// The storage layer's own reach of an entry, and the calls its header brings
// along, in a subsystem.
#include <QString>

#include "storage/EntryPlace.h"  // refused

namespace reading {

void Keep(const QString& path) {
  const storage::EntryPlace place(path);
  const int fd = openat(place.Folder(), place.Name(), O_RDONLY);  // refused
  const int other = ::open("/tmp/x", O_WRONLY | O_CREAT, 0600);  // refused
  unlinkat(place.Folder(), place.Name(), 0);  // refused
  mkdir("/tmp/y", 0700);  // refused
}

// The files storage gives: a file opened through its object, a folder made.
void Fine(Document& file, const QString& path) {
  storage::MakeFolderPath(path);
  file.open(QIODevice::ReadOnly);
  storage::MkDir(path);
  file.close();
}

}  // namespace reading
