// Damaged or odd record files: each case has one defined outcome, the same
// through the in-memory image and through an open file, and reading never
// changes the file.

#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include "StorageTestFiles.h"
#include "storage/FileError.h"
#include "storage/FileTable.h"
#include "storage/RecordCodec.h"

namespace storage {
namespace {

using storage_test::Hex;

// Runs a table of record reads through RecordImage and then FileTable, holding both to one
// expected result. Attempt turns each read into an Outcome, either a value or a FileError number,
// so one check serves both routes. The file is compared with the case's bytes only after CloseAll,
// so a change made on closing would show too.
struct Outcome {
  std::optional<Variant> value;
  int error = 0;
};

// Only FileError becomes an outcome; any other exception escapes and fails the test.
Outcome Attempt(const std::function<Variant()>& read) {
  try {
    return {read(), 0};
  } catch (const FileError& e) {
    return {std::nullopt, e.Number()};
  }
}

// The length must be no less than the bytes in the hex text: "05 00 01 00" padded to 128 gains 124
// zeros.
QByteArray Padded(const char* hex, int length) {
  QByteArray bytes = Hex(hex);
  bytes.append(length - bytes.size(), '\0');
  return bytes;
}

TEST(MalformedRecords, EachGivesItsDefinedResult) {
  struct Case {
    const char* name;
    QByteArray file;
    int recordLength;
    qint64 record;
    std::optional<Variant> value;  // nothing: the error below
    int error;
  };
  // Records count from 1, so record 2 of length 128 starts at byte 128. There, 03 00 is the tag
  // and 00 80 00 00, low byte first, gives 32768. The overlong string claims c8 00, 200 bytes, in
  // a file of 256, so the record's end is what stops it, not the file's. An expected Variant() is
  // a successful read, unlike nullopt.
  const Case cases[] = {
      {"value cut off by the end of the file", Hex("02 00 01"), 128, 1, std::nullopt, ErrInvalidFileFormat},
      {"type tag cut off", Hex("02"), 128, 1, std::nullopt, ErrInvalidFileFormat},
      {"unknown tag", Padded("05 00 01 00", 128), 128, 1, std::nullopt, ErrInvalidFileFormat},
      {"Null tag is not ours", Padded("01 00", 128), 128, 1, std::nullopt, ErrInvalidFileFormat},
      {"tag ffff", Padded("ff ff", 128), 128, 1, std::nullopt, ErrInvalidFileFormat},
      {"string length past the record", Padded("08 00 c8 00 41 41", 128) + Padded("", 128), 128, 1, std::nullopt,
       ErrInvalidFileFormat},
      {"string cut off by the end of the file", Hex("08 00 0a 00 41 42 43"), 128, 1, std::nullopt,
       ErrInvalidFileFormat},
      {"record length 0", Padded("02 00 01 00", 128), 0, 1, std::nullopt, ErrBadRecordLength},
      {"record length 1 holds no tag", Padded("02 00 01 00", 128), 1, 1, std::nullopt, ErrBadRecordLength},
      {"record length negative", Padded("02 00 01 00", 128), -128, 1, std::nullopt, ErrBadRecordLength},
      {"record length too large", Padded("02 00 01 00", 128), 40000, 1, std::nullopt, ErrBadRecordLength},
      {"record 0", Padded("02 00 01 00", 128), 128, 0, std::nullopt, ErrBadRecordNumber},
      {"record -1", Padded("02 00 01 00", 128), 128, -1, std::nullopt, ErrBadRecordNumber},
      {"record 2^31", Padded("02 00 01 00", 128), 128, 2147483648LL, std::nullopt, ErrBadRecordNumber},
      {"empty file", QByteArray(), 128, 1, Variant(), 0},
      {"record wholly past the end", Padded("02 00 01 00", 128), 128, 2, Variant(), 0},
      {"file ends inside the record's zero padding", Padded("02 00 01 00", 128) + Hex("00"), 128, 2, std::nullopt,
       ErrInvalidFileFormat},
      {"file ends after the last value", Padded("02 00 01 00", 128) + Hex("03 00 00 80 00 00"), 128, 2,
       Variant::Long(32768), 0},
      {"gap before a later record", Padded("", 256) + Hex("02 00 07 00"), 128, 2, Variant(), 0},
      {"string as long as the record allows", Hex("08 00 01 00 41"), 5, 1, Variant::String(QStringLiteral("A")), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome expected{c.value, c.error};
    // A failed ASSERT leaves only this lambda, before the value is dereferenced, so the other
    // route is still tried.
    const auto check = [&](const Outcome& got) {
      EXPECT_EQ(got.error, expected.error);
      ASSERT_EQ(got.value.has_value(), expected.value.has_value());
      if (got.value) {
        EXPECT_EQ(got.value->Type(), expected.value->Type());
        EXPECT_TRUE(*got.value == *expected.value);
      }
    };

    // The image is built inside the lambda so that an error from its constructor counts as well.
    check(Attempt([&] { return RecordImage(c.recordLength, c.file).Get(c.record); }));

    const QString path = storage_test::PathIn(QStringLiteral("Damaged"));
    storage_test::WriteBytes(path, c.file);
    FileTable files;
    check(Attempt([&] {
      files.Open(4, path, OpenMode::Random, {.recordLength = c.recordLength});
      return files.Get(4, c.record);
    }));
    files.CloseAll();
    EXPECT_EQ(storage_test::ReadBytes(path), c.file);
  }
}

}  // namespace
}  // namespace storage
