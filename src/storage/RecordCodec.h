#pragma once
// Random-access records: one tagged value per record, at the record's start,
// with no header. Record n (from 1) starts at byte (n - 1) x record length.
//
// Layout of a value (little-endian):
//   tag 0  empty      nothing follows
//   tag 2  Integer    2 bytes
//   tag 3  Long       4 bytes
//   tag 7  Date       8-byte IEEE double
//   tag 8  String     2-byte length, then that many Windows-1251 bytes
//
// Writing fills the rest of the record with zeros. Reading ignores the rest
// of the record, and reads a record that lies wholly past the end of the data
// as empty (a record never written). A file may end after the value of its
// last record, without the record's padding.
//
// Errors (FileError):
//   ErrBadRecordLength    record length outside 2..32767, or a value that
//                         does not fit its record (nothing is written)
//   ErrInvalidProcedureCall  a string with a character Windows-1251 lacks
//                         (nothing is written)
//   ErrBadRecordNumber    record number below 1 or beyond the addressable range
//   ErrInvalidFileFormat  a damaged record: an unknown tag, a value cut off by
//                         the end of the data, a string longer than its record

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "Variant.h"

namespace storage {

inline constexpr int DefaultRecordLength = 128;
inline constexpr int MinRecordLength = 2;  // the type tag
inline constexpr int MaxRecordLength = 32767;

// Byte offset of record `number`; validates the number and the length.
qint64 RecordOffset(qint64 number, int recordLength);

// The bytes of a whole record holding `value`.
QByteArray EncodeRecord(const Variant& value, int recordLength);

// The value of a record from the bytes the data holds of it: at most
// `recordLength` bytes are looked at; fewer when the data ends inside it.
Variant DecodeRecord(QByteArrayView bytes, int recordLength);

// A record file held in memory: filled by Put, read by Get, written out as a
// whole (ReplaceFile) so that a crash never leaves it half-written.
class RecordImage {
 public:
  // Images stay small (settings files); a Put beyond this size is refused
  // with ErrBadRecordNumber rather than taking the machine's memory.
  static constexpr qsizetype MaxSize = 64 * 1024 * 1024;

  explicit RecordImage(int recordLength = DefaultRecordLength, QByteArray bytes = {});
  // The image of a file on disk, of its first `recordCount` records at most
  // (never more than MaxSize bytes): a file far longer than its records is
  // read no further. FileError when it cannot be read.
  static RecordImage Load(const QString& path, int recordLength = DefaultRecordLength, qint64 recordCount = MaxSize);
  // The image of an entry that stands where the file should but is none (a
  // link, a pipe, a folder): from a file, none of whose bytes could be read.
  static RecordImage OfUnreadableEntry(int recordLength = DefaultRecordLength);

  Variant Get(qint64 number) const;
  void Put(qint64 number, const Variant& value);

  int RecordLength() const { return recordLength_; }
  const QByteArray& Bytes() const { return bytes_; }
  // Loaded from a file (which may have been empty), not made in memory.
  bool FromFile() const { return fromFile_; }
  // The file held more than was loaded.
  bool FileGoesOn() const { return fileGoesOn_; }

 private:
  int recordLength_;
  QByteArray bytes_;
  bool fromFile_ = false;
  bool fileGoesOn_ = false;
};

}  // namespace storage
