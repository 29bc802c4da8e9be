#include "storage/FolderListing.h"

#include <QDir>

namespace storage {

QStringList NormalFileNames(const QString& folder) {
  // Links to files count as files; hidden and system entries are left out.
  return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace storage
