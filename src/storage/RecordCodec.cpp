/*
 * Turns one tagged value into a fixed-length record and back, and keeps a run of such records in
 * one byte array. RecordImage locates a record through RecordOffset, then hands its bytes to
 * DecodeRecord or takes them from EncodeRecord, so the image and callers of the single functions
 * share one layout. Put finishes its checks and the encoding before it touches the array.
 */
#include "RecordCodec.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

#include "Cp1251.h"
#include "FileError.h"
#include "WholeFile.h"

namespace storage {
namespace {

constexpr int TagSize = 2;
static_assert(MinRecordLength == TagSize);
constexpr int StringLengthSize = 2;

// A record must at least hold a type tag: with a shorter record no value,
// not even an empty one, could be written back.
void CheckRecordLength(int recordLength) {
  if (recordLength < MinRecordLength || recordLength > MaxRecordLength) {
    throw FileError(ErrBadRecordLength, QStringLiteral("Bad record length: %1").arg(recordLength));
  }
}

template <typename T>
void Append(QByteArray& out, T value) {
  char raw[sizeof(T)];
  qToLittleEndian(value, raw);
  out.append(raw, sizeof(T));
}

// Does no bounds check: the caller must have made sure that sizeof(T) bytes stand at `at`, as
// DecodeRecord does through `need`.
template <typename T>
T Take(QByteArrayView bytes, qsizetype at) {
  return qFromLittleEndian<T>(bytes.data() + at);
}

FileError Damaged(const QString& what) {
  return FileError(ErrInvalidFileFormat, QStringLiteral("Damaged record: %1").arg(what));
}

QByteArray EncodeValue(const Variant& value) {
  QByteArray out;
  // The enumerator's own number is the tag in the file, so renumbering Variant::Tag would make
  // existing records unreadable.
  Append<quint16>(out, static_cast<quint16>(value.Type()));
  switch (value.Type()) {
    case Variant::Tag::Empty: break;
    case Variant::Tag::Integer: Append<qint16>(out, static_cast<qint16>(value.IntegerValue())); break;
    case Variant::Tag::Long: Append<qint32>(out, value.IntegerValue()); break;
    case Variant::Tag::Date: Append<double>(out, value.DateValue()); break;
    case Variant::Tag::String: {
      const std::optional<QByteArray> bytes = Cp1251::Encode(value.StringValue());
      if (!bytes) {
        throw FileError(
            ErrInvalidProcedureCall,
            QStringLiteral("The text holds characters that Windows-1251 cannot store: %1").arg(value.StringValue()));
      }
      // The length field has 16 bits: without this check the cast below would turn 65536 into 0.
      if (bytes->size() > std::numeric_limits<quint16>::max()) {
        throw FileError(ErrBadRecordLength, QStringLiteral("String too long for a record"));
      }
      Append<quint16>(out, static_cast<quint16>(bytes->size()));
      out.append(*bytes);
      break;
    }
  }
  return out;
}

}  // namespace

qint64 RecordOffset(qint64 number, int recordLength) {
  CheckRecordLength(recordLength);
  // Record numbers are 32-bit in the format's own tools; beyond that the
  // offset has no meaning for a file of records.
  if (number < 1 || number > std::numeric_limits<qint32>::max()) {
    throw FileError(ErrBadRecordNumber, QStringLiteral("Bad record number: %1").arg(number));
  }
  // Record 3 of 128 bytes starts at byte 256. The product is 64-bit and stays far from overflow at
  // the largest number and length.
  return (number - 1) * recordLength;
}

QByteArray EncodeRecord(const Variant& value, int recordLength) {
  CheckRecordLength(recordLength);
  QByteArray record = EncodeValue(value);
  // Tag and length field count too: a 128-byte record takes a string of 124 bytes, and one of 125
  // makes 129 and is refused.
  if (record.size() > recordLength) {
    throw FileError(
        ErrBadRecordLength,
        QStringLiteral("Value of %1 bytes does not fit a record of %2 bytes").arg(record.size()).arg(recordLength));
  }
  record.append(recordLength - record.size(), '\0');
  return record;
}

Variant DecodeRecord(QByteArrayView bytes, int recordLength) {
  CheckRecordLength(recordLength);
  // The caller may pass everything from the record's start to the end of the data; the cut keeps a
  // value from running into the next record.
  bytes = bytes.first(std::min<qsizetype>(bytes.size(), recordLength));
  if (bytes.isEmpty()) return Variant();
  if (bytes.size() < TagSize) throw Damaged(QStringLiteral("the type tag is cut off"));

  // `size` counts the bytes after the tag. When the whole record is present, the value itself
  // claims too much: a string length of 200 in a 128-byte record needs 204 bytes. Otherwise the
  // data ended early.
  const auto need = [&](qsizetype size, const char* what) {
    if (bytes.size() < TagSize + size) {
      throw Damaged(bytes.size() == recordLength
                        ? QStringLiteral("%1 longer than its record").arg(QLatin1String(what))
                        : QStringLiteral("%1 cut off by the end of the file").arg(QLatin1String(what)));
    }
  };
  const quint16 tag = Take<quint16>(bytes, 0);
  switch (static_cast<Variant::Tag>(tag)) {
    case Variant::Tag::Empty: return Variant();
    case Variant::Tag::Integer: need(2, "Integer"); return Variant::Integer(Take<qint16>(bytes, TagSize));
    case Variant::Tag::Long: need(4, "Long"); return Variant::Long(Take<qint32>(bytes, TagSize));
    case Variant::Tag::Date: need(8, "Date"); return Variant::Date(Take<double>(bytes, TagSize));
    case Variant::Tag::String: {
      need(StringLengthSize, "string length");
      const quint16 length = Take<quint16>(bytes, TagSize);
      need(StringLengthSize + length, "string");
      return Variant::String(Cp1251::Decode(bytes.sliced(TagSize + StringLengthSize, length)));
    }
  }
  throw Damaged(QStringLiteral("unknown type tag %1").arg(tag));
}

RecordImage::RecordImage(int recordLength, QByteArray bytes) : recordLength_(recordLength), bytes_(std::move(bytes)) {
  CheckRecordLength(recordLength);
}

RecordImage RecordImage::Load(const QString& path, int recordLength, qint64 recordCount) {
  CheckRecordLength(recordLength);
  // The count is clamped before the multiplication, so the default or a huge count cannot overflow
  // and a negative one loads nothing.
  const qint64 limit = std::min<qint64>(MaxSize, std::clamp<qint64>(recordCount, 0, MaxSize) * recordLength);
  FileStart start = ReadFileStart(path, limit);
  RecordImage image(recordLength, std::move(start.bytes));
  image.fromFile_ = true;
  image.fileGoesOn_ = start.more;
  return image;
}

// Each Get reads as empty here; the two flags are what tells this image from a new one.
RecordImage RecordImage::OfUnreadableEntry(int recordLength) {
  CheckRecordLength(recordLength);
  RecordImage image(recordLength);
  image.fromFile_ = true;
  image.fileGoesOn_ = true;
  return image;
}

Variant RecordImage::Get(qint64 number) const {
  const qint64 offset = RecordOffset(number, recordLength_);
  if (offset >= bytes_.size()) return Variant();
  return DecodeRecord(QByteArrayView(bytes_).sliced(offset), recordLength_);
}

void RecordImage::Put(qint64 number, const Variant& value) {
  const qint64 offset = RecordOffset(number, recordLength_);
  // The record's end is what counts: at 128 bytes a record, number 524288 ends exactly at MaxSize
  // and is the last one accepted.
  if (offset + recordLength_ > MaxSize) {
    throw FileError(ErrBadRecordNumber, QStringLiteral("Record %1 lies beyond the size of a record image").arg(number));
  }
  const QByteArray record = EncodeRecord(value, recordLength_);  // may refuse: the image is untouched then
  // Zeros in the gap carry tag 0, so skipped records read as empty. A last record that was cut
  // short is filled up as well.
  if (bytes_.size() < offset + recordLength_) bytes_.resize(offset + recordLength_, '\0');
  std::memcpy(bytes_.data() + offset, record.constData(), record.size());
}

}  // namespace storage
