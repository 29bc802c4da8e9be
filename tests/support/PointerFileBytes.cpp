#include "PointerFileBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include "TestFolders.h"

namespace support {
namespace {

void PutWord(QByteArray& bytes, int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }

QByteArray DoubleWords(const QList<quint32>& values) {
  QByteArray bytes(values.size() * 4, '\0');
  for (qsizetype i = 0; i < values.size(); ++i) qToLittleEndian(values[i], bytes.data() + i * 4);
  return bytes;
}

QByteArray Chunk(const char* tag, const QByteArray& data) {
  QByteArray chunk(tag, 4);
  QByteArray size(4, '\0');
  qToLittleEndian(static_cast<quint32>(data.size()), size.data());
  chunk += size + data;
  if (data.size() % 2) chunk += '\0';
  return chunk;
}

}  // namespace

QImage ArrowPicture(const QColor& colour) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(QPolygon({{0, 0}, {0, 20}, {12, 12}}));
  return image;
}

// Qt writes an icon file; a cursor file is an icon file of type 2 whose
// directory entry holds the hot spot where an icon has planes and bit count.
QByteArray CursorFileBytes(const QImage& picture, QPoint hotSpot) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "ico");
  if (!writer.write(picture)) return {};
  PutWord(bytes, 2, 2);
  PutWord(bytes, 6 + 4, static_cast<quint16>(hotSpot.x()));
  PutWord(bytes, 6 + 6, static_cast<quint16>(hotSpot.y()));
  return bytes;
}

QByteArray PngCursorFileBytes(const QImage& picture, QPoint hotSpot) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) return {};
  QByteArray bytes(6 + 16, '\0');
  PutWord(bytes, 2, 2);
  PutWord(bytes, 4, 1);
  bytes[6] = static_cast<char>(picture.width() >= 256 ? 0 : picture.width());
  bytes[7] = static_cast<char>(picture.height() >= 256 ? 0 : picture.height());
  PutWord(bytes, 6 + 4, static_cast<quint16>(hotSpot.x()));
  PutWord(bytes, 6 + 6, static_cast<quint16>(hotSpot.y()));
  qToLittleEndian(static_cast<quint32>(png.size()), bytes.data() + 6 + 8);
  qToLittleEndian(static_cast<quint32>(bytes.size()), bytes.data() + 6 + 12);
  return bytes + png;
}

QImage PlainPicture(QSize size) {
  QImage image(size, QImage::Format_Mono);
  image.fill(1);
  return image;
}

QByteArray AnimatedCursorBytes(const AnimatedCursor& parts) {
  const auto frames = static_cast<quint32>(parts.frames.size());
  const auto steps = static_cast<quint32>(parts.sequence.isEmpty() ? parts.frames.size() : parts.sequence.size());
  QByteArray header(36, '\0');
  qToLittleEndian<quint32>(36, header.data());
  qToLittleEndian<quint32>(parts.framesInHeader.value_or(frames), header.data() + 4);
  qToLittleEndian<quint32>(parts.stepsInHeader.value_or(steps), header.data() + 8);
  qToLittleEndian<quint32>(parts.displayRate, header.data() + 28);
  qToLittleEndian<quint32>(parts.flags | (parts.sequence.isEmpty() ? 0 : 2), header.data() + 32);
  QByteArray body = QByteArray("ACON") + Chunk("anih", header);
  // Something the reader passes over, of an odd size, before the frames.
  body += Chunk("LIST", QByteArray("INFO") + Chunk("INAM", "arrow"));
  if (!parts.rates.isEmpty()) body += Chunk("rate", DoubleWords(parts.rates));
  if (!parts.sequence.isEmpty()) body += Chunk("seq ", DoubleWords(parts.sequence));
  QByteArray icons("fram");
  for (const QByteArray& frame : parts.frames) icons += Chunk("icon", frame);
  body += Chunk("LIST", icons);
  return Chunk("RIFF", body);
}

QString WriteTestFile(const QString& name, const QByteArray& bytes) {
  const QString path = QDir(TestFolder()).filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

}  // namespace support
