#pragma once
// The program's open files, kept under fixed numbers #1..#7 as the program
// has always addressed them (#7 is the work-time file for the whole run, #1
// the text being read, and so on).
//
// Every operation on a number that is not open, or that is open in a mode
// that does not allow it, throws FileError, so a caller that skips failing
// statements sees the failure and one that does not gets it propagated.

#include <QString>
#include <array>
#include <memory>

#include "RecordCodec.h"
#include "TextDecoding.h"
#include "Variant.h"

namespace storage {

enum class OpenMode { Input, Output, Append, Random };

struct OpenOptions {
  int recordLength = DefaultRecordLength;             // Random only
  TextEncoding encoding = TextEncoding::Windows1251;  // what Print writes
  // Input only: a CR LF that ends the file is not read, as if the file ended
  // before it (the line end that Print added to a copy the program wrote
  // itself). Lof still counts it.
  bool closingLineBreakUnread = false;
};

// The fixed numbers and what stands behind each.
inline constexpr int TextFileNumber = 1;
inline constexpr int ClipBoardFileNumber = 2;
inline constexpr int ErrorListFileNumber = 3;
inline constexpr int UserInfoFileNumber = 4;
inline constexpr int UpdateFileNumber = 5;
inline constexpr int CurrentSettingsFileNumber = 6;
inline constexpr int WorkTimeFileNumber = 7;

class FileTable {
 public:
  static constexpr int FirstNumber = 1;
  static constexpr int LastNumber = 7;

  FileTable();
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Every mode opens only a regular file (also through a link): a pipe, a
  // device or a folder is refused at once, never waited on, and nothing is
  // written to it. Input: an existing file, read as text (the encoding is
  // judged from its start, see TextReader). Output: created or emptied.
  // Append: created or written at its end. Random: created when missing;
  // opened read-only when it cannot be written (then Put fails).
  // Errors: ErrBadFileNameOrNumber (number outside 1..7, empty path),
  //   ErrFileAlreadyOpen, ErrFileNotFound, ErrPathNotFound, ErrPathFileAccess,
  //   ErrBadRecordLength.
  void Open(int number, const QString& path, OpenMode mode, OpenOptions options = {});
  // Harmless for a number that is not open.
  void Close(int number);
  void CloseAll();
  bool IsOpen(int number) const;

  // Length of the file in bytes.
  qint64 Lof(int number) const;
  // Input: no byte left. Random: the last Get found no whole record. Output
  // and Append: always true (writing happens at the end).
  bool Eof(int number);

  // Random only. A record beyond the end of the file reads as empty. A value
  // that cannot be written is refused before any byte is written.
  Variant Get(int number, qint64 record);
  void Put(int number, qint64 record, const Variant& value);

  // Output and Append: writes `line` and CR LF. Text that the file's encoding
  // cannot hold is refused (ErrInvalidProcedureCall) and nothing is written.
  void Print(int number, const QString& line);

  // Input: the next line without its ending; ErrInputPastEndOfFile when no
  // byte is left.
  QString LineInput(int number);
  // Input: the next `count` characters (code points), fewer at the end of
  // the file, none for a count <= 0.
  QString Input(int number, qint64 count);

 private:
  struct Slot;
  Slot& OpenSlot(int number, const char* operation) const;
  Slot& SlotIn(int number, OpenMode mode, const char* operation) const;

  std::array<std::unique_ptr<Slot>, LastNumber> slots_;
};

}  // namespace storage
