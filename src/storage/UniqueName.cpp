/*
 * Builds the suffix by independent draws from a 62-character table, whose terminating zero is left
 * out of the bound.
 */
#include "UniqueName.h"

#include <QRandomGenerator>

namespace storage {

QByteArray UniqueSuffix() {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray suffix;
  for (int i = 0; i < UniqueSuffixLength; ++i)
    suffix += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
  return suffix;
}

}  // namespace storage
