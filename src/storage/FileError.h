#pragma once
// The program's run-time error: here a file operation that failed, or a
// stored value that cannot be converted to what the caller asked for; the
// control toolkit raises it too. Numbers follow the classic run-time error
// numbering, so that callers which check a number ("file not found") read the
// same everywhere.

#include <QString>
#include <stdexcept>

namespace storage {

class FileError : public std::runtime_error {
 public:
  FileError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
  int Number() const { return number_; }
  const QString& Description() const { return description_; }

 private:
  int number_;
  QString description_;
};

inline constexpr int ErrInvalidProcedureCall = 5;  // also: text not writable in the file's code page
inline constexpr int ErrOverflow = 6;
inline constexpr int ErrTypeMismatch = 13;
inline constexpr int ErrBadFileNameOrNumber = 52;
inline constexpr int ErrFileNotFound = 53;
inline constexpr int ErrBadFileMode = 54;
inline constexpr int ErrFileAlreadyOpen = 55;
inline constexpr int ErrDeviceIO = 57;
inline constexpr int ErrBadRecordLength = 59;
inline constexpr int ErrInputPastEndOfFile = 62;
inline constexpr int ErrBadRecordNumber = 63;
inline constexpr int ErrPathFileAccess = 75;
inline constexpr int ErrPathNotFound = 76;
inline constexpr int ErrInvalidFileFormat = 321;  // a damaged record

}  // namespace storage
