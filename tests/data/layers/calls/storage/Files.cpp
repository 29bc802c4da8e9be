// Storage works with files and folders: none of the subsystems' refusals is its.
#include <QDir>
#include <QFile>

namespace storage {

bool Exists(const QString& path) { return QFile::exists(path) && QDir(path).exists(); }

}  // namespace storage
