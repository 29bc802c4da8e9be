#pragma once
// Names made unique as mkstemp makes them: six letters or digits drawn at
// random, put after a name and a dot. Who makes an entry of such a name makes
// it exclusively (O_EXCL, mkdir) and draws again when the name is taken.

#include <QByteArray>

namespace storage {

inline constexpr int UniqueSuffixLength = 6;

// Six letters or digits, drawn at random.
QByteArray UniqueSuffix();

}  // namespace storage
