#include "TextReader.h"

#include <algorithm>

#include "Cp1251.h"
#include "FileError.h"

namespace storage {

TextReader::TextReader(QIODevice& device, qsizetype sampleSize, qint64 textBytes)
    : device_(device), sampleSize_(std::max<qsizetype>(sampleSize, 4)), bytesLeft_(textBytes) {
  // One byte beyond the sample tells whether the sample is the whole text.
  const bool wholeText = !Fill(sampleSize_ + 1);
  const QByteArrayView sample = QByteArrayView(buffer_).first(std::min(buffer_.size(), sampleSize_));
  encoding_ = DetectEncoding(sample, wholeText);
  utf8Confirmed_ = StartsWithUtf8Bom(sample);
  if (StartsWithUtf8Bom(sample)) pos_ = Utf8BomLength;
}

// Makes at least `wanted` bytes available unless the device runs out first.
bool TextReader::Fill(qsizetype wanted) {
  while (Available() < wanted && !deviceDone_) {
    buffer_.remove(0, pos_);  // only a few unread bytes remain when this runs
    pos_ = 0;
    const qsizetype had = buffer_.size();
    const qint64 want = bytesLeft_ == Unlimited ? sampleSize_ : std::min<qint64>(sampleSize_, bytesLeft_);
    buffer_.resize(had + want);
    const qint64 got = want > 0 ? device_.read(buffer_.data() + had, want) : 0;
    if (got < 0) {
      buffer_.resize(had);
      throw FileError(ErrDeviceIO, QStringLiteral("Cannot read the text: %1").arg(device_.errorString()));
    }
    buffer_.resize(had + got);
    if (bytesLeft_ != Unlimited) bytesLeft_ -= got;
    if (got == 0) deviceDone_ = true;
  }
  return Available() >= wanted;
}

bool TextReader::NextChar(char32_t& c) {
  if (!Fill(1)) return false;
  const auto byte = static_cast<unsigned char>(buffer_[pos_]);
  if (encoding_ == TextEncoding::Utf8 && byte >= 0x80) {
    Fill(4);
    const Utf8Step step = DecodeUtf8(QByteArrayView(buffer_).sliced(pos_));
    if (step.kind == Utf8Step::Valid) {
      c = step.codePoint;
      pos_ += step.length;
      utf8Confirmed_ = true;
      return true;
    }
    // With four bytes at hand (or the end of the file) an incomplete sequence
    // can only be a damaged one. In a text that has shown nothing but ASCII so
    // far this is the first sign of Windows-1251: the whole-text rule would
    // have judged it so, and ASCII reads the same either way. In text that
    // has shown UTF-8 it is a stray byte, read as its Windows-1251 character.
    if (!utf8Confirmed_) encoding_ = TextEncoding::Windows1251;
  }
  c = Cp1251::DecodeByte(byte);
  ++pos_;
  return true;
}

bool TextReader::AtEnd() { return !Fill(1); }

QString TextReader::Read(qint64 count) {
  QString text;
  if (count <= 0) return text;
  text.reserve(static_cast<qsizetype>(std::min<qint64>(count, sampleSize_)));
  char32_t c;
  for (qint64 i = 0; i < count && NextChar(c); ++i) {
    // One UTF-16 unit or a surrogate pair, appended as such: a reading
    // window takes thousands of characters a tick.
    if (QChar::requiresSurrogates(c)) {
      text.append(QChar(QChar::highSurrogate(c)));
      text.append(QChar(QChar::lowSurrogate(c)));
    } else {
      text.append(QChar(char16_t(c)));
    }
  }
  return text;
}

std::optional<QString> TextReader::ReadLine() {
  if (AtEnd()) return std::nullopt;
  QString line;
  char32_t c;
  while (NextChar(c)) {
    if (c == '\n') break;
    if (c == '\r') {
      if (Fill(1) && buffer_[pos_] == '\n') ++pos_;
      break;
    }
    line.append(QChar::fromUcs4(c));
  }
  return line;
}

}  // namespace storage
