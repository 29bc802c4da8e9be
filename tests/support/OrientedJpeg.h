#pragma once
// A JPEG that says how it is to be turned, as a phone or a camera writes
// it: the bytes of `jpeg` with an Exif segment (APP1) spliced in after the
// start of the image, holding the one tag of orientation (0x0112) at
// `orientation`: 1 shown as stored, 2 to 8 the seven other ways of
// turning and mirroring it (6: a quarter clockwise). The pixels stored are
// the same bytes as `jpeg`'s.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace support {

inline QByteArray WithOrientation(QByteArray jpeg, int orientation) {
  QByteArray segment;
  const auto word = [&segment](int value) {
    segment.append(static_cast<char>(value >> 8));
    segment.append(static_cast<char>(value & 0xff));
  };
  // The marker, the segment's length, "Exif" and a big-endian TIFF header
  // whose first directory follows it.
  segment.append("\xFF\xE1", 2);
  word(34);
  segment.append("Exif\0\0", 6);
  segment.append("MM\0\x2A\0\0\0\x08", 8);
  // One entry: the tag, of type SHORT, one value, padded to four bytes;
  // then no next directory.
  word(1);
  word(0x0112);
  word(3);
  word(0);
  word(1);
  word(orientation);
  word(0);
  word(0);
  word(0);
  return jpeg.insert(2, segment);
}

// The JPEG file at `from` written at `to` with its orientation tag at
// `orientation`; false when either file fails.
inline bool WriteWithOrientation(const QString& from, const QString& to, int orientation) {
  QFile stored(from), tagged(to);
  if (!stored.open(QIODevice::ReadOnly) || !tagged.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = WithOrientation(stored.readAll(), orientation);
  return tagged.write(bytes) == bytes.size();
}

}  // namespace support
