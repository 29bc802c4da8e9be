// The forms toolkit reads its pictures through storage and starts nothing.
#include <unistd.h>
#include <QFile>
#include <QString>

#include "storage/EntryPlace.h"  // refused

namespace forms {

void Read(QFile& file, const QString& path) {
  storage::OpenRegularForReading(file, path);
  file.close();
  const long page = sysconf(_SC_PAGESIZE);
  const int fd = ::open("/tmp/picture", 0);  // refused
  if (page > 0 && vfork() == 0) _exit(0);  // refused
}

}  // namespace forms
