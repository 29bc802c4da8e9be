#pragma once
// Names made unique as mkstemp makes them: six letters or digits drawn at
// random, put after a name and a dot. Who makes an entry of such a name makes
// it exclusively (O_EXCL, mkdir) and draws again when the name is taken.

#include <QByteArray>
#include <cerrno>

namespace storage {

inline constexpr int UniqueSuffixLength = 6;

// Six letters or digits, drawn at random.
QByteArray UniqueSuffix();

// Makes an entry under a name of a fresh suffix: `make` is given suffixes
// until it makes its entry (true), fails for another reason than the name
// being taken (errno other than EEXIST), or a hundred names were taken.
// Gives whether the entry was made.
template <typename Make>
bool MakeUnderUniqueName(Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (make(UniqueSuffix())) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

}  // namespace storage
