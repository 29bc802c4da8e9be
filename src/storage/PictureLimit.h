#pragma once
// The largest picture the program reads, one bound for its file and for its
// pixels: Qt's picture reader makes no picture larger than its allocation
// limit, and even a file of plain pixels is no larger than the picture it
// holds. The toolkit reads no larger picture file; the metafile reader
// takes no larger file, asks no larger picture of its decoders and tells
// them the bound, so that they neither read nor draw past it.

#include <QtGlobal>

namespace storage {

// In bytes, from the picture reader's allocation limit in megabytes
// (`QImageReader::allocationLimit()`); with the limit off, Qt's default.
constexpr qint64 LargestPicture(int allocationLimitMegabytes) {
  constexpr int DefaultMegabytes = 256;
  return qint64{allocationLimitMegabytes > 0 ? allocationLimitMegabytes : DefaultMegabytes} * 1024 * 1024;
}

}  // namespace storage
