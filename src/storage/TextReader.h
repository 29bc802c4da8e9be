#pragma once
// Reads a text file portion by portion without loading it: the reading
// trainer goes through texts of hundreds of megabytes a few characters per
// tick. The encoding is decided once, from a byte-order mark or from a
// leading sample, by the rule of TextDecoding.h. A byte met after the sample
// that does not fit UTF-8 is read as a Windows-1251 character, so nothing is
// dropped; when all before it was ASCII, the rest of the text is read as
// Windows-1251 (as the rule applied to the whole text would have decided).
// Characters are Unicode code points: one character may be two UTF-16 units.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

#include "TextDecoding.h"

namespace storage {

class TextReader {
 public:
  static constexpr qsizetype DefaultSampleSize = 64 * 1024;
  static constexpr qint64 Unlimited = -1;

  // Reads the sample (and later refills) `sampleSize` bytes at a time from
  // `device`, which must stay open for the reader's lifetime; only its first
  // `textBytes` bytes are the text, when that is not Unlimited. Throws
  // FileError when the device fails.
  explicit TextReader(QIODevice& device, qsizetype sampleSize = DefaultSampleSize, qint64 textBytes = Unlimited);

  // The encoding the text is being read in (it can change from UTF-8 to
  // Windows-1251 once, see above).
  TextEncoding Encoding() const { return encoding_; }

  // True when no byte is left.
  bool AtEnd();

  // The next `count` characters, fewer at the end, none for a count <= 0.
  QString Read(qint64 count);

  // The next line without its ending (CR LF, LF or CR); nothing when no byte
  // is left. A last line without an ending is still a line.
  std::optional<QString> ReadLine();

 private:
  bool Fill(qsizetype wanted);
  bool NextChar(char32_t& c);
  qsizetype Available() const { return buffer_.size() - pos_; }

  QIODevice& device_;
  qsizetype sampleSize_;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool deviceDone_ = false;
  qint64 bytesLeft_;  // of the text on the device; Unlimited when all is text
  TextEncoding encoding_ = TextEncoding::Windows1251;
  bool utf8Confirmed_ = false;  // a BOM or a multi-byte sequence was seen
};

}  // namespace storage
