/*
 * Exercises the table of numbered files: a number is opened on a path in one mode, used through
 * that number and closed again. The random cases check records down to their bytes, the text cases
 * check lines, encodings and the end of the text, and the error cases check the number that each
 * refusal carries. Many cases read the file separately from the table, so that what is on disk is
 * compared and not just what the table gives back.
 */
#include "storage/FileTable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <optional>

#include "InChild.h"
#include "StorageTestFiles.h"
#include "storage/FileError.h"
#include "storage/WholeFile.h"

namespace storage {
namespace {

using storage_test::Hex;
using storage_test::PathIn;
using storage_test::ReadBytes;
using storage_test::ToHex;
using storage_test::WriteBytes;

using storage_test::ErrorNumberOf;

// The first start creates WorkTime with both counts 1; later starts read
// them, and a count that passes 32767 is stored as a 32-bit value.
TEST(FileTableRandom, WorkTimeRecordsAreByteExact) {
  const QString path = PathIn(QStringLiteral("WorkTime"));
  FileTable files;
  files.Open(WorkTimeFileNumber, path, OpenMode::Random);
  // Opening for Random creates the missing file, empty at first.
  EXPECT_EQ(files.Lof(WorkTimeFileNumber), 0);
  files.Put(WorkTimeFileNumber, 1, Variant::Integer(1));
  files.Put(WorkTimeFileNumber, 2, Variant::Integer(1));
  // The length is 2 × 128: a record takes its full length in the file even though the value in it
  // needs only four bytes.
  EXPECT_EQ(files.Lof(WorkTimeFileNumber), 256);

  const QByteArray bytes = ReadBytes(path);  // on disk while the file is still open
  ASSERT_EQ(bytes.size(), 256);
  // Two bytes of type come first, 2 for an Integer, then the value 1 in two bytes, lowest first.
  // Record n starts at (n - 1) × 128, so record 2 is at byte 128.
  EXPECT_EQ(ToHex(bytes.sliced(0, 4)), "02 00 01 00");
  EXPECT_EQ(ToHex(bytes.sliced(128, 4)), "02 00 01 00");
  files.Close(WorkTimeFileNumber);

  files.Open(WorkTimeFileNumber, path, OpenMode::Random);
  // The stored 1 plus 32766 gives 32767, still an Integer. Adding 1 more below gives 32768, which
  // needs the Long type 3 and four bytes: 00 80 00 00.
  const Variant count = Variant::Add(files.Get(WorkTimeFileNumber, 2), Variant::Integer(32766));
  EXPECT_FALSE(files.Eof(WorkTimeFileNumber));
  files.Put(WorkTimeFileNumber, 2, Variant::Add(count, Variant::Integer(1)));
  EXPECT_EQ(ToHex(ReadBytes(path).sliced(128, 6)), "03 00 00 80 00 00");
  EXPECT_EQ(files.Get(WorkTimeFileNumber, 2).AsLong(), 32768);
  EXPECT_EQ(files.Get(WorkTimeFileNumber, 1).AsInteger(), 1);

  // Reading beyond the last record is no error: it gives an empty value, and only then does Eof
  // turn true. After record 2, the last one, it was still false.
  EXPECT_TRUE(files.Get(WorkTimeFileNumber, 3).IsEmpty());  // past the end
  EXPECT_TRUE(files.Eof(WorkTimeFileNumber));
}

TEST(FileTableRandom, RecordLengthOfUserInfoAndARefusedPut) {
  const QString path = PathIn(QStringLiteral("UserInfo"));
  FileTable files;
  files.Open(UserInfoFileNumber, path, OpenMode::Random, {.recordLength = 50});
  // With records of 50 bytes, record 5 covers bytes 200 to 249, so the file grows to 250 although
  // records 1 to 4 were never written. Type 7 is a date, which is how a time of day is stored.
  files.Put(UserInfoFileNumber, 5, Variant::FromTime(QTime(23, 59, 0)));
  EXPECT_EQ(files.Lof(UserInfoFileNumber), 250);
  EXPECT_EQ(ToHex(ReadBytes(path).sliced(200, 2)), "07 00");

  const QByteArray before = ReadBytes(path);
  // The 47 characters fit in 50 bytes by themselves, but not together with what a record stores
  // ahead of them.
  EXPECT_EQ(ErrorNumberOf([&] { files.Put(UserInfoFileNumber, 2, Variant::String(QString(47, u'x'))); }),
            ErrBadRecordLength);
  // The character has no byte in Windows-1251. Record 7 lies past the end, so the unchanged bytes
  // below also show that a refused Put does not lengthen the file.
  EXPECT_EQ(ErrorNumberOf([&] { files.Put(UserInfoFileNumber, 7, Variant::String(QStringLiteral("✓"))); }),
            ErrInvalidProcedureCall);
  EXPECT_EQ(ReadBytes(path), before);
}

// A settings file built in memory and written as a whole reads back through
// the file table record by record.
TEST(FileTableRandom, ReadsAnImageWrittenAsAWhole) {
  RecordImage image;
  // Records 2 and 4 to 20 are skipped on purpose: a gap has to read back as an empty value, just
  // as a record past the end does.
  image.Put(1, Variant::Integer(1));
  image.Put(3, Variant::String(QStringLiteral("секрет")));
  image.Put(21, Variant::Integer(1));
  const QString path = PathIn(QStringLiteral("CurrentSettings"));
  // ReplaceFile returns an error only when it fails, so an empty result means the file was
  // written.
  ASSERT_EQ(ReplaceFile(path, image.Bytes()), std::nullopt);

  FileTable files;
  files.Open(CurrentSettingsFileNumber, path, OpenMode::Random);
  EXPECT_TRUE(files.Get(CurrentSettingsFileNumber, 1).AsFlag());
  EXPECT_TRUE(files.Get(CurrentSettingsFileNumber, 2).IsEmpty());
  EXPECT_EQ(files.Get(CurrentSettingsFileNumber, 3).AsText(), QStringLiteral("секрет"));
  EXPECT_TRUE(files.Get(CurrentSettingsFileNumber, 21).AsFlag());
  // Record 22 is past the end, and its empty value counts as a flag that is off.
  EXPECT_FALSE(files.Get(CurrentSettingsFileNumber, 22).AsFlag());
}

TEST(FileTableText, PrintWritesWindows1251LinesThatLineInputReadsBack) {
  const QString path = PathIn(QStringLiteral("ErrorList"));
  FileTable files;
  files.Open(ErrorListFileNumber, path, OpenMode::Output);
  for (const char* line : {"Information About Actions", "", "\t5\tLABEL7\t\tCLICK", "Ёж"}) {
    files.Print(ErrorListFileNumber, QString::fromUtf8(line));
  }
  files.Close(ErrorListFileNumber);
  // Each Print adds CR LF, so the empty line leaves two line breaks in a row. The last line takes
  // one byte per letter, A8 and E6.
  EXPECT_EQ(ReadBytes(path), QByteArray("Information About Actions\r\n\r\n\t5\tLABEL7\t\tCLICK\r\n\xA8\xE6\r\n"));

  files.Open(ErrorListFileNumber, path, OpenMode::Input);
  QStringList lines;
  while (!files.Eof(ErrorListFileNumber)) lines << files.LineInput(ErrorListFileNumber);
  EXPECT_EQ(lines, QStringList({QStringLiteral("Information About Actions"), QStringLiteral(""),
                                QStringLiteral("\t5\tLABEL7\t\tCLICK"), QStringLiteral("Ёж")}));
  // Eof ended the loop after the last line, with no extra empty line for the closing CR LF.
  // Reading a line once more is an error, unlike Input, which gives an empty text at the end.
  EXPECT_EQ(ErrorNumberOf([&] { files.LineInput(ErrorListFileNumber); }), ErrInputPastEndOfFile);
}

TEST(FileTableText, UnencodableTextIsRefusedOrWrittenAsUtf8WhenAsked) {
  const QString path = PathIn(QStringLiteral("ClipBoard"));
  const QString text = QStringLiteral("Привет 😀");
  FileTable files;
  files.Open(ClipBoardFileNumber, path, OpenMode::Output);
  files.Print(ClipBoardFileNumber, QStringLiteral("kept"));
  EXPECT_EQ(ErrorNumberOf([&] { files.Print(ClipBoardFileNumber, text); }), ErrInvalidProcedureCall);
  // "kept" and its CR LF are 6 bytes. The letters before the emoji could have been encoded, yet
  // none of them was written: a line goes out whole or not at all.
  EXPECT_EQ(files.Lof(ClipBoardFileNumber), 6);  // nothing of the refused line
  files.Close(ClipBoardFileNumber);

  files.Open(ClipBoardFileNumber, path, OpenMode::Output, {.encoding = TextEncoding::Utf8});
  files.Print(ClipBoardFileNumber, text);
  files.Close(ClipBoardFileNumber);
  EXPECT_EQ(ReadBytes(path), (text + QStringLiteral("\r\n")).toUtf8());

  // No encoding is named here, so the reader has to recognise the UTF-8 by itself.
  files.Open(ClipBoardFileNumber, path, OpenMode::Input);
  // Six Cyrillic letters take 12 bytes, the space 1, the emoji 4 and CR LF 2, which makes 19. Lof
  // counts these bytes, while Input below counts characters, and asking for 100 gives the fewer
  // that exist.
  EXPECT_EQ(files.Lof(ClipBoardFileNumber), 19);                                    // bytes
  EXPECT_EQ(files.Input(ClipBoardFileNumber, 100), text + QStringLiteral("\r\n"));  // characters
}

TEST(FileTableText, AppendAddsAtTheEndAndCreatesAMissingFile) {
  const QString path = PathIn(QStringLiteral("ErrorList"));
  FileTable files;
  files.Open(ErrorListFileNumber, path, OpenMode::Append);
  EXPECT_EQ(files.Lof(ErrorListFileNumber), 0);
  files.Print(ErrorListFileNumber, QStringLiteral("one"));
  files.Close(ErrorListFileNumber);
  files.Open(ErrorListFileNumber, path, OpenMode::Append);
  files.Print(ErrorListFileNumber, QStringLiteral("two"));
  // Lof covers the whole file and not just what this opening added: two lines of 5 bytes each.
  EXPECT_EQ(files.Lof(ErrorListFileNumber), 10);
  files.Close(ErrorListFileNumber);
  EXPECT_EQ(ReadBytes(path), "one\r\ntwo\r\n");

  // Nothing is printed before the close, so the opening alone must have emptied the file.
  files.Open(ErrorListFileNumber, path, OpenMode::Output);  // Output empties it
  files.Close(ErrorListFileNumber);
  EXPECT_EQ(ReadBytes(path), "");
}

TEST(FileTableText, InputReadsTheNextCharactersAndFewerAtTheEnd) {
  const QString path = PathIn(QStringLiteral("book.txt"));
  WriteBytes(path, "\xE0\xE1\xE2\r\n");  // "абв" CR LF in Windows-1251
  FileTable files;
  files.Open(TextFileNumber, path, OpenMode::Input);
  EXPECT_EQ(files.Lof(TextFileNumber), 5);
  // A count of zero or less gives an empty text and no error, and it does not move the reading
  // position: the next read still starts at the first letter.
  EXPECT_EQ(files.Input(TextFileNumber, 0), QString());
  EXPECT_EQ(files.Input(TextFileNumber, -3), QString());
  EXPECT_EQ(files.Input(TextFileNumber, 2), QStringLiteral("аб"));
  EXPECT_FALSE(files.Eof(TextFileNumber));
  // Three characters are left of the ten asked for, and the line break is among them, because
  // Input does not stop at the end of a line as LineInput does.
  EXPECT_EQ(files.Input(TextFileNumber, 10), QStringLiteral("в\r\n"));
  EXPECT_TRUE(files.Eof(TextFileNumber));
  EXPECT_EQ(files.Input(TextFileNumber, 10), QString());
}

// With closingLineBreakUnread, one CR LF at the very end of the file is kept out of the text. In
// "a\r\n\r\n" only the last pair goes, so "a\r\n" is read. A lone LF or CR at the end does not
// count as such a pair and stays.
TEST(FileTableText, AClosingLineBreakLeftUnreadEndsTheTextBeforeIt) {
  const struct {
    const char* what;
    QByteArray bytes;
    QString text;  // all that is read, line by line or in one go
  } cases[] = {
      {"a line break of the program's own", QByteArray("\xD0\xB0\xD0\xB1\r\n\xD0\xB2\r\n"), QStringLiteral("аб\r\nв")},
      {"a text that ends with a line break of its own", QByteArray("a\r\n\r\n"), QStringLiteral("a\r\n")},
      {"nothing but the line break", QByteArray("\r\n"), QString()},
      {"no closing CR LF: all is text", QByteArray("a\r\nb\n"), QStringLiteral("a\r\nb\n")},
      {"a bare CR is text", QByteArray("ab\r"), QStringLiteral("ab\r")},
  };
  const QString path = PathIn(QStringLiteral("ClipBoard"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.bytes);
    FileTable files;
    files.Open(ClipBoardFileNumber, path, OpenMode::Input, {.closingLineBreakUnread = true});
    EXPECT_EQ(files.Lof(ClipBoardFileNumber), c.bytes.size()) << "the file's length is its length";
    // A file holding only the line break is at its end before anything has been read, although its
    // length is 2.
    EXPECT_EQ(files.Eof(ClipBoardFileNumber), c.text.isEmpty());
    EXPECT_EQ(files.Input(ClipBoardFileNumber, 1000), c.text);
    EXPECT_TRUE(files.Eof(ClipBoardFileNumber));
    files.Close(ClipBoardFileNumber);
    // Without the option the line break is read like any other.
    files.Open(ClipBoardFileNumber, path, OpenMode::Input);
    EXPECT_EQ(files.Input(ClipBoardFileNumber, 1000).toUtf8(), c.bytes);
  }
}

TEST(FileTableText, ALongTextIsReadToJustBeforeItsClosingLineBreak) {
  // Longer than one sample of the reader: the end falls into a later refill.
  QString text;
  // The text has 180000 characters and takes 330000 bytes in UTF-8, as each of the five letters
  // needs two bytes and the space one.
  for (int i = 0; i < 30000; ++i) text += QStringLiteral("слово ");
  const QString path = PathIn(QStringLiteral("ClipBoard"));
  WriteBytes(path, (text + QStringLiteral("\r\n")).toUtf8());
  FileTable files;
  files.Open(ClipBoardFileNumber, path, OpenMode::Input, {.closingLineBreakUnread = true});
  // Pieces of 777 characters do not divide the text evenly: 231 full reads leave 513 characters.
  // The last read therefore has to stop short of the line break, and Eof has to be true right
  // there, or CR LF would be added to the text.
  QString read;
  while (!files.Eof(ClipBoardFileNumber)) read += files.Input(ClipBoardFileNumber, 777);
  EXPECT_EQ(read, text);
}

TEST(FileTableErrors, OpeningFailsWithTheRightNumber) {
  const QString existing = PathIn(QStringLiteral("exists"));
  WriteBytes(existing, "x");
  struct Case {
    const char* name;
    int number;
    QString path;
    OpenMode mode;
    int recordLength;
    int error;
  };
  // The numbers run from 1 to 7, so 0 and 8 are the nearest ones outside. A missing file is told
  // apart from a missing folder on its path. The last row uses an existing file and a valid
  // number, which leaves the record length as the only thing to refuse.
  const Case cases[] = {
      {"number 0", 0, existing, OpenMode::Input, 128, ErrBadFileNameOrNumber},
      {"number 8", 8, existing, OpenMode::Input, 128, ErrBadFileNameOrNumber},
      {"empty name", 1, QString(), OpenMode::Output, 128, ErrBadFileNameOrNumber},
      {"missing file for Input", 1, PathIn(QStringLiteral("missing")), OpenMode::Input, 128, ErrFileNotFound},
      {"missing folder", 1, PathIn(QStringLiteral("no/file")), OpenMode::Output, 128, ErrPathNotFound},
      {"missing folder, Random", 6, PathIn(QStringLiteral("no/CurrentSettings")), OpenMode::Random, 128,
       ErrPathNotFound},
      {"a folder", 3, support::TestFolder(), OpenMode::Append, 128, ErrPathFileAccess},
      {"record length 0", 7, existing, OpenMode::Random, 0, ErrBadRecordLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileTable files;
    EXPECT_EQ(ErrorNumberOf([&] { files.Open(c.number, c.path, c.mode, {.recordLength = c.recordLength}); }), c.error);
    // A failed opening must not leave its number taken. Asking IsOpen about 0 or 8 simply gives
    // false, with no error.
    EXPECT_FALSE(files.IsOpen(c.number));
  }

  FileTable files;
  files.Open(5, existing, OpenMode::Input);
  // The number is what is taken: a second opening is refused even with the same path and the same
  // mode.
  EXPECT_EQ(ErrorNumberOf([&] { files.Open(5, existing, OpenMode::Input); }), ErrFileAlreadyOpen);
}

// Only a regular file is read as text, and the refusal never waits: a pipe
// nobody writes to would block an ordinary open for good, a device such as
// /dev/zero never ends. A link counts by what it leads to.
TEST(FileTableErrors, InputTakesOnlyARegularFileAndNeverWaits) {
  const QString text = PathIn(QStringLiteral("text.txt"));
  WriteBytes(text, "abc");
  const QString pipe = PathIn(QStringLiteral("pipe.txt"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString zeroLink = PathIn(QStringLiteral("zero.txt"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
  const QString textLink = PathIn(QStringLiteral("link.txt"));
  ASSERT_TRUE(QFile::link(text, textLink));
  const struct {
    const char* name;
    QString path;
  } refused[] = {
      {"a pipe", pipe},
      {"a device", QStringLiteral("/dev/null")},
      {"a link to a device", zeroLink},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    FileTable files;
    // The two devices are refused whether named directly or reached through a link, so the check
    // has to look at the target of the path.
    EXPECT_EQ(ErrorNumberOf([&] { files.Open(TextFileNumber, c.path, OpenMode::Input); }), ErrPathFileAccess);
    EXPECT_FALSE(files.IsOpen(TextFileNumber));
  }
  // The counterpart of the refusals: a link that leads to a regular file opens and reads as usual.
  FileTable files;
  files.Open(TextFileNumber, textLink, OpenMode::Input);
  EXPECT_EQ(files.LineInput(TextFileNumber), QStringLiteral("abc"));
}

// Writing opens only a regular file too, and never waits: an ordinary open of
// a pipe for writing waits until somebody reads it, and a device would take
// the program's records. The entry stays as it was. Each row runs in a child
// of its own, so that an open that waits fails its row.
struct NotRegularEntry {
  const char* name;
  OpenMode mode;
  enum Kind { Pipe, Device, LinkToDevice } kind;
};

// Lets GoogleTest show a failing row by its name instead of its raw bytes. It has to stay in the
// namespace of the type to be found.
void PrintTo(const NotRegularEntry& entry, std::ostream* out) { *out << entry.name; }

class FileTableWritingNotRegular : public testing::TestWithParam<NotRegularEntry> {};

TEST_P(FileTableWritingNotRegular, IsRefusedAtOnceAndLeftAsItWas) {
  // The call returns true in the process that started the child, which has nothing more to do. The
  // child goes on with the body and has 30 seconds for it.
  if (support::RanInChild(std::chrono::seconds{30})) return;
  const NotRegularEntry& entry = GetParam();
  QString path;
  switch (entry.kind) {
    case NotRegularEntry::Pipe: path = support::MakePipe(QStringLiteral("ErrorList")); break;
    case NotRegularEntry::Device: path = QStringLiteral("/dev/null"); break;
    case NotRegularEntry::LinkToDevice: path = support::MakeLinkToZeros(QStringLiteral("WorkTime")); break;
  }
  // An empty path means that the entry could not be made, and then the row would test nothing.
  ASSERT_FALSE(path.isEmpty());
  const QFileInfo before(path);
  FileTable files;
  EXPECT_EQ(ErrorNumberOf([&] { files.Open(ErrorListFileNumber, path, entry.mode, {.recordLength = 50}); }),
            ErrPathFileAccess);
  EXPECT_FALSE(files.IsOpen(ErrorListFileNumber));
  // A fresh look at the path, to be compared with the one taken before the opening: a regular file
  // in place of the pipe or the link would show here.
  const QFileInfo after(path);
  EXPECT_EQ(after.isFile(), before.isFile());
  EXPECT_EQ(after.isSymLink(), before.isSymLink());
}

// The last argument takes each row's name for the test's name, so the names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryWritingMode, FileTableWritingNotRegular,
                         testing::Values(NotRegularEntry{"OutputToAPipe", OpenMode::Output, NotRegularEntry::Pipe},
                                         NotRegularEntry{"AppendToAPipe", OpenMode::Append, NotRegularEntry::Pipe},
                                         NotRegularEntry{"RandomOnAPipe", OpenMode::Random, NotRegularEntry::Pipe},
                                         NotRegularEntry{"OutputToADevice", OpenMode::Output, NotRegularEntry::Device},
                                         NotRegularEntry{"AppendToADevice", OpenMode::Append, NotRegularEntry::Device},
                                         NotRegularEntry{"RandomOnALinkToADevice", OpenMode::Random,
                                                         NotRegularEntry::LinkToDevice}),
                         [](const testing::TestParamInfo<NotRegularEntry>& entry) { return entry.param.name; });

// An operation on a number that is not open, or open in the wrong mode, is an
// error the caller sees, never a silent default.
TEST(FileTableErrors, OperationsNeedTheirNumberOpenInTheirMode) {
  const QString path = PathIn(QStringLiteral("file"));
  WriteBytes(path, "line\r\n");
  struct Operation {
    const char* name;
    std::function<void(FileTable&, int)> run;
    // The one mode among those tried below in which the operation is allowed; empty for LOF and
    // EOF, which skip the check of modes.
    std::optional<OpenMode> only;  // nothing: any mode
  };
  const Operation operations[] = {
      {"LOF", [](FileTable& f, int n) { f.Lof(n); }, std::nullopt},
      {"EOF", [](FileTable& f, int n) { f.Eof(n); }, std::nullopt},
      {"Get", [](FileTable& f, int n) { f.Get(n, 1); }, OpenMode::Random},
      {"Put", [](FileTable& f, int n) { f.Put(n, 1, Variant::Integer(1)); }, OpenMode::Random},
      {"Print", [](FileTable& f, int n) { f.Print(n, QStringLiteral("x")); }, OpenMode::Output},
      {"Line Input", [](FileTable& f, int n) { f.LineInput(n); }, OpenMode::Input},
      {"Input", [](FileTable& f, int n) { f.Input(n, 1); }, OpenMode::Input},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.name);
    FileTable files;
    // Number 2 is valid but not open, and 9 lies outside the range; both give the same error.
    EXPECT_EQ(ErrorNumberOf([&] { op.run(files, 2); }), ErrBadFileNameOrNumber);
    EXPECT_EQ(ErrorNumberOf([&] { op.run(files, 9); }), ErrBadFileNameOrNumber);
    if (!op.only) continue;
    // Append is left out because Print works in that mode too, so expecting an error there would
    // be wrong for it.
    for (OpenMode mode : {OpenMode::Input, OpenMode::Output, OpenMode::Random}) {
      if (mode == *op.only) continue;
      files.Open(2, path, mode);
      EXPECT_EQ(ErrorNumberOf([&] { op.run(files, 2); }), ErrBadFileMode);
      files.Close(2);
      WriteBytes(path, "line\r\n");  // Output emptied it
    }
  }
}

TEST(FileTableErrors, CloseIsHarmlessAndCloseAllFreesEveryNumber) {
  const QString path = PathIn(QStringLiteral("f"));
  FileTable files;
  files.Close(3);  // not open: nothing happens
  // The same path is open under all the numbers at once, which Append allows.
  for (int n = FileTable::FirstNumber; n <= FileTable::LastNumber; ++n) files.Open(n, path, OpenMode::Append);
  files.CloseAll();
  for (int n = FileTable::FirstNumber; n <= FileTable::LastNumber; ++n) {
    EXPECT_FALSE(files.IsOpen(n));
    // Opening each number again is the stronger check: one still held would raise
    // ErrFileAlreadyOpen.
    files.Open(n, path, OpenMode::Random);
  }
  // Closing a valid number that is not open does nothing, but a number outside the range is still
  // an error.
  EXPECT_EQ(ErrorNumberOf([&] { files.Close(0); }), ErrBadFileNameOrNumber);
}

}  // namespace
}  // namespace storage
