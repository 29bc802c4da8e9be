#include "UniqueName.h"

#include <QRandomGenerator>
#include <cerrno>

namespace storage {

QByteArray UniqueSuffix() {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray suffix;
  for (int i = 0; i < UniqueSuffixLength; ++i)
    suffix += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
  return suffix;
}

bool MakeUnderUniqueName(const std::function<bool(const QByteArray& suffix)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (make(UniqueSuffix())) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

}  // namespace storage
