#include "SlowGif.h"

#include <algorithm>

namespace support {

namespace {

void PutWord(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xff));
  out.append(static_cast<char>((value >> 8) & 0xff));
}

// LZW codes of growing width, packed from the low bits up, as GIF has them.
class CodeWriter {
 public:
  void Put(int code, int width) {
    bits_ |= static_cast<quint64>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      bytes.append(static_cast<char>(bits_ & 0xff));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void Flush() {
    if (count_ > 0) bytes.append(static_cast<char>(bits_ & 0xff));
    bits_ = 0;
    count_ = 0;
  }
  QByteArray bytes;

 private:
  quint64 bits_ = 0;
  int count_ = 0;
};

// The codes of `pixels` pixels of colour 0, as an LZW coder makes them: each
// code is the longest run the table holds, and adds a run one longer.
QByteArray RunsOfOneColour(qint64 pixels) {
  constexpr int minimumCodeSize = 2, clear = 1 << minimumCodeSize, end = clear + 1, largest = 4096;
  CodeWriter out;
  int width = minimumCodeSize + 1, next = end + 1;
  qint64 longest = 1;  // the longest run the table holds
  out.Put(clear, width);
  while (pixels > 0) {
    const qint64 run = std::min(longest, pixels);
    pixels -= run;
    // A run of one is the colour's own code; of n > 1 the code that was
    // added for it, n - 2 after the first free one.
    out.Put(run == 1 ? 0 : end + 1 + static_cast<int>(run - 2), width);
    if (pixels == 0) break;
    if (next < largest) {
      longest = run + 1;
      // The reader widens its codes once the code it adds next needs it.
      if (++next > (1 << width) - 1 + 1 && width < 12) ++width;
    } else {
      out.Put(clear, width);
      width = minimumCodeSize + 1;
      next = end + 1;
      longest = 1;
    }
  }
  out.Put(end, width);
  out.Flush();
  return out.bytes;
}

}  // namespace

QByteArray GifOfAFrameLargerThanItsScreen(QSize screen, QSize frame) {
  QByteArray gif("GIF89a");
  PutWord(gif, screen.width());
  PutWord(gif, screen.height());
  // A global colour table of two entries: black and white.
  gif.append(static_cast<char>(0x80));
  gif.append('\0');
  gif.append('\0');
  gif.append(QByteArray("\x00\x00\x00\xff\xff\xff", 6));
  gif.append(',');
  PutWord(gif, 0);
  PutWord(gif, 0);
  PutWord(gif, frame.width());
  PutWord(gif, frame.height());
  gif.append('\0');
  gif.append('\2');  // the smallest code size
  const QByteArray codes = RunsOfOneColour(qint64{frame.width()} * frame.height());
  for (qsizetype at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    gif.append(static_cast<char>(block.size()));
    gif.append(block);
  }
  gif.append('\0');
  gif.append(';');
  return gif;
}

}  // namespace support
