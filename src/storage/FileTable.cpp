/*
 * Keeps the open files under numbers, each in a Slot that holds the file, its mode and its
 * options. Open checks the request, opens the file and stores the slot last, so a failure leaves
 * the number free. The reading and writing calls then fetch their slot through SlotIn, which
 * refuses a wrong number, a closed file or an unsuitable mode. Random files move whole records by
 * offset, while text files are written line by line and read through a TextReader.
 */
#include "FileTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "Cp1251.h"
#include "FileError.h"
#include "RegularFile.h"
#include "TextReader.h"

namespace storage {

struct FileTable::Slot {
  OpenMode mode;
  OpenOptions options;
  QString path;
  QFile file;
  // Declared after file, so it is destroyed before the file it was built on; null in the other
  // modes.
  std::unique_ptr<TextReader> reader;  // Input
  bool recordPastEnd = false;          // Random: the last Get came short
};

namespace {

const char* ModeName(OpenMode mode) {
  switch (mode) {
    case OpenMode::Input: return "Input";
    case OpenMode::Output: return "Output";
    case OpenMode::Append: return "Append";
    case OpenMode::Random: return "Random";
  }
  return "?";
}

// Guards the indexing by number - 1, so it has to run before slots_ is touched.
void CheckNumber(int number) {
  if (number < FileTable::FirstNumber || number > FileTable::LastNumber) {
    throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file number #%1").arg(number));
  }
}

// Takes the reason from the file's current error, so build it straight after the failed call,
// before another operation changes that error.
FileError AccessError(const QString& path, const QFile& file) {
  return FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1: %2").arg(path, file.errorString()));
}

// Reports why `path` cannot be opened in `mode`, before trying, in the terms
// the caller can act on; nothing when nothing speaks against it.
void CheckPath(const QString& path, OpenMode mode) {
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
  const QFileInfo info(path);
  // Tested ahead of the file itself, so a missing folder is reported as path not found and not as
  // file not found.
  if (!info.absoluteDir().exists()) throw FileError(ErrPathNotFound, QStringLiteral("Path not found: %1").arg(path));
  if (info.isDir())
    throw FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1 is a folder").arg(path));
  // Only Input demands an existing file; in the other modes a missing one passes this check.
  if (mode == OpenMode::Input && !info.exists()) {
    throw FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
  }
  // Only a regular file is read: opening a pipe blocks until somebody writes
  // to it, and a device such as /dev/zero never ends. The type is looked at
  // through links, without opening anything.
  if (mode == OpenMode::Input && !info.isFile()) throw NotRegularFile(path);
}

// Leaves the file at its start.
bool EndsWithCrLf(QFile& file) {
  // For a file of 4 bytes holding "ab\r\n" it seeks to 2 and reads the last two. The seek back to
  // 0 matters because the reader is built on the same file afterwards.
  const qint64 size = file.size();
  if (size < 2 || !file.seek(size - 2)) return false;
  const bool crLf = file.read(2) == "\r\n";
  file.seek(0);
  return crLf;
}

// A short write counts as a failure. Flushing at once makes a full disk show up in the call that
// wrote the bytes and not unnoticed at closing.
void WriteAndFlush(QFile& file, const QString& path, const QByteArray& bytes) {
  if (file.write(bytes) != bytes.size() || !file.flush()) throw AccessError(path, file);
}

}  // namespace

FileTable::FileTable() = default;
FileTable::~FileTable() = default;

void FileTable::Open(int number, const QString& path, OpenMode mode, OpenOptions options) {
  CheckNumber(number);
  if (slots_[number - 1]) throw FileError(ErrFileAlreadyOpen, QStringLiteral("File already open: #%1").arg(number));
  // The offset is discarded; the call stands before any opening, so a refused length neither
  // creates nor changes a file.
  if (mode == OpenMode::Random) RecordOffset(1, options.recordLength);  // validates the length
  CheckPath(path, mode);

  // Owned locally until the end of Open: an exception on the way destroys the slot and closes its
  // file.
  auto slot = std::make_unique<Slot>();
  slot->mode = mode;
  slot->options = options;
  slot->path = path;
  slot->file.setFileName(path);
  // Every mode opens only a regular file and never waits: a pipe in place of
  // one of the program's files would block an ordinary open for writing
  // until somebody read it.
  switch (mode) {
    case OpenMode::Input: OpenRegular(slot->file, path, QIODevice::ReadOnly); break;
    case OpenMode::Output: OpenRegular(slot->file, path, QIODevice::WriteOnly | QIODevice::Truncate); break;
    case OpenMode::Append: OpenRegular(slot->file, path, QIODevice::WriteOnly | QIODevice::Append); break;
    case OpenMode::Random: try { OpenRegular(slot->file, path, QIODevice::ReadWrite);
      } catch (const FileError&) {
        // Falls back to reading only when the file is there but cannot be opened for both. If
        // nothing exists at the path, the first error is the true one and goes on to the caller.
        // Put later refuses a file opened this way.
        if (!QFileInfo::exists(path)) throw;
        OpenRegular(slot->file, path, QIODevice::ReadOnly);
      }
      break;
  }
  if (mode == OpenMode::Input) {
    qint64 textBytes = TextReader::Unlimited;
    // A file of 10 bytes that ends with a line break gives the reader a limit of 8; without the
    // option or the break the limit stays Unlimited.
    if (options.closingLineBreakUnread && EndsWithCrLf(slot->file)) textBytes = slot->file.size() - 2;
    slot->reader = std::make_unique<TextReader>(slot->file, TextReader::DefaultSampleSize, textBytes);
  }
  slots_[number - 1] = std::move(slot);
}

void FileTable::Close(int number) {
  CheckNumber(number);
  // Destroying the slot closes the file. A valid number that is not open is accepted and nothing
  // happens.
  slots_[number - 1].reset();
}

void FileTable::CloseAll() {
  for (auto& slot : slots_) slot.reset();
}

bool FileTable::IsOpen(int number) const {
  // Answers false for a number out of range, where the other calls throw; the range test must come
  // first to protect the index.
  return number >= FirstNumber && number <= LastNumber && slots_[number - 1] != nullptr;
}

// Const, yet it hands out a changeable Slot: the constness of the table does not reach through the
// owning pointer.
FileTable::Slot& FileTable::OpenSlot(int number, const char* operation) const {
  CheckNumber(number);
  if (!slots_[number - 1]) {
    throw FileError(ErrBadFileNameOrNumber,
                    QStringLiteral("%1: file #%2 is not open").arg(QLatin1String(operation)).arg(number));
  }
  return *slots_[number - 1];
}

FileTable::Slot& FileTable::SlotIn(int number, OpenMode mode, const char* operation) const {
  Slot& slot = OpenSlot(number, operation);
  // Asking for Output also accepts Append, so Print serves both; every other request needs the
  // exact mode.
  const bool allowed = slot.mode == mode || (mode == OpenMode::Output && slot.mode == OpenMode::Append);
  if (!allowed) {
    throw FileError(ErrBadFileMode, QStringLiteral("%1: bad file mode, #%2 is open for %3")
                                        .arg(QLatin1String(operation))
                                        .arg(number)
                                        .arg(QLatin1String(ModeName(slot.mode))));
  }
  return slot;
}

qint64 FileTable::Lof(int number) const { return OpenSlot(number, "LOF").file.size(); }

bool FileTable::Eof(int number) {
  Slot& slot = OpenSlot(number, "EOF");
  switch (slot.mode) {
    case OpenMode::Input: return slot.reader->AtEnd();
    // Reports what the last Get found, not the file position: false until a Get comes short, and
    // untouched by Put.
    case OpenMode::Random: return slot.recordPastEnd;
    case OpenMode::Output:
    case OpenMode::Append: return true;
  }
  return true;
}

Variant FileTable::Get(int number, qint64 record) {
  Slot& slot = SlotIn(number, OpenMode::Random, "Get");
  const int length = slot.options.recordLength;
  const qint64 offset = RecordOffset(record, length);
  const qint64 size = slot.file.size();
  // With length 128 and a file of 300 bytes, offset 128 ends at 256 and is whole. Offset 256 would
  // end at 384, so the flag is set, yet the remaining 44 bytes are still read and decoded. Offset
  // 384 lies past the end and gives an empty Variant.
  slot.recordPastEnd = offset + length > size;
  if (offset >= size) return Variant();
  if (!slot.file.seek(offset)) throw AccessError(slot.path, slot.file);
  const QByteArray bytes = slot.file.read(length);
  // An empty read is an error only when the file reports one; otherwise the bytes, however few, go
  // to DecodeRecord with the full length.
  if (bytes.isEmpty() && slot.file.error() != QFileDevice::NoError) throw AccessError(slot.path, slot.file);
  return DecodeRecord(bytes, length);
}

void FileTable::Put(int number, qint64 record, const Variant& value) {
  Slot& slot = SlotIn(number, OpenMode::Random, "Put");
  const int length = slot.options.recordLength;
  const qint64 offset = RecordOffset(record, length);
  const QByteArray bytes = EncodeRecord(value, length);  // refuses before anything is written
  // True for a file that Open could only get for reading.
  if (!slot.file.isWritable()) {
    throw FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1 is read-only").arg(slot.path));
  }
  // Seeking past the end makes the gap read back as zeros: empty records.
  if (!slot.file.seek(offset)) throw AccessError(slot.path, slot.file);
  WriteAndFlush(slot.file, slot.path, bytes);
}

void FileTable::Print(int number, const QString& line) {
  Slot& slot = SlotIn(number, OpenMode::Output, "Print");
  // The line break is added before encoding, so text and break go out in a single write.
  const QString text = line + QStringLiteral("\r\n");
  std::optional<QByteArray> bytes;
  if (slot.options.encoding == TextEncoding::Utf8) {
    bytes = text.toUtf8();
  } else {
    // The whole line is encoded before any of it is written, so one unsuitable character refuses
    // the line and leaves the file as it was.
    bytes = Cp1251::Encode(text);
    if (!bytes) {
      throw FileError(ErrInvalidProcedureCall,
                      QStringLiteral("The text holds characters that Windows-1251 cannot store: %1").arg(line));
    }
  }
  WriteAndFlush(slot.file, slot.path, *bytes);
}

QString FileTable::LineInput(int number) {
  Slot& slot = SlotIn(number, OpenMode::Input, "Line Input");
  std::optional<QString> line = slot.reader->ReadLine();
  // Only a missing value means the end; an empty string is returned as a line like any other.
  // Callers can ask Eof first to avoid the error.
  if (!line) throw FileError(ErrInputPastEndOfFile, QStringLiteral("Input past end of file #%1").arg(number));
  return *line;
}

QString FileTable::Input(int number, qint64 count) {
  // The reader is never null here: SlotIn lets only Input through, the mode for which Open builds
  // one.
  return SlotIn(number, OpenMode::Input, "Input").reader->Read(count);
}

}  // namespace storage
