/*
 * Checks the bytes that records are made of, first one value at a time through EncodeRecord and
 * DecodeRecord, then as a RecordImage of equal-length records laid end to end. Expected bytes are
 * written as hex, so a change of layout shows even when encoding and decoding still agree with
 * each other. The image tests go on to loading from a file with a record limit, and to refused
 * values, which must raise a FileError and change nothing.
 */
#include "storage/RecordCodec.h"

#include <gtest/gtest.h>

#include "StorageTestFiles.h"
#include "storage/FileError.h"

namespace storage {
namespace {

using storage_test::Hex;
using storage_test::PathIn;
using storage_test::ToHex;
using storage_test::WriteBytes;

// The bytes a value takes in a record, padded with zeros to the record's end.
TEST(RecordCodec, ByteExactValues) {
  struct Case {
    const char* name;
    Variant value;
    const char* bytes;
  };
  // The first two bytes are the type tag and the rest the value, both little-endian: 32768 is
  // 0x00008000, so the Long reads 00 80 00 00. A string puts a two-byte length before its
  // Windows-1251 characters, one byte each.
  const Case cases[] = {
      {"empty", Variant(), "00 00"},
      {"Integer 1", Variant::Integer(1), "02 00 01 00"},
      {"Integer -2", Variant::Integer(-2), "02 00 fe ff"},
      {"Long after widening", Variant::Add(Variant::Integer(32767), Variant::Integer(1)), "03 00 00 80 00 00"},
      {"Date 1.5", Variant::Date(1.5), "07 00 00 00 00 00 00 00 f8 3f"},
      {"string", Variant::String(QStringLiteral("Ёж!")), "08 00 03 00 a8 e6 21"},
      {"empty string", Variant::String(QString()), "08 00 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray value = Hex(c.bytes);
    const QByteArray record = EncodeRecord(c.value, DefaultRecordLength);
    ASSERT_EQ(record.size(), DefaultRecordLength);
    EXPECT_EQ(ToHex(record.first(value.size())), ToHex(value));
    EXPECT_EQ(record.sliced(value.size()), QByteArray(DefaultRecordLength - value.size(), '\0'));

    const Variant back = DecodeRecord(record, DefaultRecordLength);
    // Equality alone would miss a changed type, since an Integer 1 and a Long 1 compare equal.
    EXPECT_EQ(back.Type(), c.value.Type());
    EXPECT_TRUE(back == c.value);
    // A file may end right after the value of its last record.
    EXPECT_TRUE(DecodeRecord(value, DefaultRecordLength) == c.value);
  }
}

TEST(RecordCodec, RecordNOfTheImageStartsAtNMinusOneTimesLength) {
  RecordImage image(50);
  image.Put(3, Variant::Integer(2005));
  // Record 3 ends at 3 * 50 = 150. The size is asserted because the slices below need that many
  // bytes.
  ASSERT_EQ(image.Bytes().size(), 150);
  EXPECT_EQ(ToHex(image.Bytes().sliced(100, 4)), ToHex(Hex("02 00 d5 07")));
  EXPECT_EQ(image.Bytes().first(100), QByteArray(100, '\0'));
  EXPECT_TRUE(image.Get(1).IsEmpty());  // never written
  EXPECT_TRUE(image.Get(4).IsEmpty());  // past the end
  EXPECT_EQ(image.Get(3).AsInteger(), 2005);
}

TEST(RecordCodec, AnImageOfAFileHoldsItsFirstRecordsAtMost) {
  const QString path = PathIn(QStringLiteral("CurrentSettings"));
  RecordImage written;
  for (int record = 1; record <= 5; ++record) written.Put(record, Variant::Integer(static_cast<qint16>(record)));
  struct Case {
    const char* name;
    QByteArray file;
    qint64 records;
    // Bytes expected from the start of the file: whole records, and no more than asked for.
    qsizetype loaded;
    bool goesOn;
  };
  const Case cases[] = {
      {"all records", written.Bytes(), 5, 5 * DefaultRecordLength, false},
      {"room for more", written.Bytes(), 105, 5 * DefaultRecordLength, false},
      {"more than wanted", written.Bytes(), 3, 3 * DefaultRecordLength, true},
      {"a byte past the records", written.Bytes() + "x", 5, 5 * DefaultRecordLength, true},
      {"empty", QByteArray(), 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, c.file);
    const RecordImage image = RecordImage::Load(path, DefaultRecordLength, c.records);
    EXPECT_EQ(image.Bytes(), c.file.left(c.loaded));
    EXPECT_EQ(image.FileGoesOn(), c.goesOn);
    EXPECT_TRUE(image.FromFile());
  }
  // An image filled by Put does not count as loaded, whereas one loaded from an empty file does.
  EXPECT_FALSE(written.FromFile());
  EXPECT_FALSE(written.FileGoesOn());
}

// A string fills its record up to the last byte, one more is refused, and a
// refused value leaves the image exactly as it was: never half-written.
TEST(RecordCodec, RefusedValuesLeaveTheImageUntouched) {
  RecordImage image;
  image.Put(3, Variant::String(QStringLiteral("old")));
  const QByteArray before = image.Bytes();

  // Four bytes go to the tag and the length; each character then takes one byte in Windows-1251.
  const QString longest(DefaultRecordLength - 4, QChar(u'ж'));
  struct Case {
    const char* name;
    qint64 record;
    Variant value;
    int error;
  };
  const Case cases[] = {
      {"one character too many", 3, Variant::String(longest + QStringLiteral("ж")), ErrBadRecordLength},
      {"not in Windows-1251", 3, Variant::String(QStringLiteral("naïve ✓")), ErrInvalidProcedureCall},
      {"too long for a new record", 5, Variant::String(longest + longest), ErrBadRecordLength},
      {"record 0", 0, Variant::Integer(1), ErrBadRecordNumber},
      {"beyond the size of an image", 1'000'000'000, Variant::Integer(1), ErrBadRecordNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      image.Put(c.record, c.value);
      ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Number(), c.error);
    }
    // The whole image is compared, so a refused record 5 may not even lengthen an image that ends
    // at record 3.
    EXPECT_EQ(image.Bytes(), before);
  }
  image.Put(3, Variant::String(longest));
  EXPECT_EQ(image.Get(3).AsText(), longest);
}

}  // namespace
}  // namespace storage
