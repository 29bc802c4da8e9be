/*
 * Holds one process-wide folder path, made absolute and cleaned when set, so later working
 * directory changes do not alter it.
 */
#include "OwnFolder.h"

#include <QDir>
#include <QFileInfo>

namespace storage {
namespace {

QString& OwnFolderPath() {
  static QString folder;
  return folder;
}

}  // namespace

void SetOwnFolder(const QString& folder) {
  OwnFolderPath() = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString OwnFolder() { return OwnFolderPath(); }

}  // namespace storage
