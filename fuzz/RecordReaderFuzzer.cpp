// Feeds arbitrary bytes to the record reader as a record file. Checks, besides
// the sanitizers: a damaged record gives a FileError, never anything else;
// every value read converts to text without failing; a value read writes
// back to the very bytes it was read from (or is refused as a whole when its
// string holds the code page's one unmapped byte).
//
// Input: 2 bytes record length, 4 bytes record number, then the file.

#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "storage/FileError.h"
#include "storage/RecordCodec.h"

using namespace storage;

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
  }
}

qsizetype ValueSize(const Variant& value) {
  switch (value.Type()) {
    case Variant::Tag::Empty: return 2;
    case Variant::Tag::Integer: return 4;
    case Variant::Tag::Long: return 6;
    case Variant::Tag::Date: return 10;
    case Variant::Tag::String: return 4 + value.StringValue().size();
  }
  return 0;
}

void CheckValue(const Variant& value, QByteArrayView stored, int recordLength) {
  (void)value.AsText();
  (void)value.AsFlag();
  try {
    (void)value.AsLong();
  } catch (const FileError& e) {
    Require(e.Number() == ErrOverflow || e.Number() == ErrTypeMismatch, "conversion error number");
  }
  QByteArray written;
  try {
    written = EncodeRecord(value, recordLength);
  } catch (const FileError& e) {
    Require(e.Number() == ErrInvalidProcedureCall && value.StringValue().contains(QChar(0xFFFD)),
            "a value read must write back");
    return;
  }
  Require(written.size() == recordLength, "a written record fills its length");
  const qsizetype size = ValueSize(value);
  // An empty value may have been read from no bytes at all (past the end).
  if (!(value.IsEmpty() && stored.isEmpty())) {
    Require(stored.size() >= size && std::memcmp(written.constData(), stored.data(), size) == 0,
            "a value writes back to its own bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  const int recordLength = qFromLittleEndian<qint16>(data);
  const qint64 number = qFromLittleEndian<qint32>(data + 2);
  const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 6), qsizetype(size - 6));

  try {
    const RecordImage image(recordLength, file);
    // The asked record, then every record the file holds.
    const qint64 last = file.size() / recordLength + 1;
    for (qint64 n : {number, qint64(1), last}) {
      try {
        const Variant value = image.Get(n);
        const qint64 offset = RecordOffset(n, recordLength);
        const QByteArrayView stored = offset < file.size() ? QByteArrayView(file).sliced(offset) : QByteArrayView();
        CheckValue(value, stored, recordLength);
      } catch (const FileError& e) {
        Require(e.Number() == ErrInvalidFileFormat || e.Number() == ErrBadRecordNumber, "read error number");
      }
    }
    for (qint64 n = 2; n < last && n < 64; ++n) {
      try {
        (void)image.Get(n);
      } catch (const FileError& e) {
        Require(e.Number() == ErrInvalidFileFormat, "read error number");
      }
    }
  } catch (const FileError& e) {
    Require(e.Number() == ErrBadRecordLength && (recordLength < MinRecordLength || recordLength > MaxRecordLength),
            "only a bad length refuses the image");
  }
  return 0;
}
