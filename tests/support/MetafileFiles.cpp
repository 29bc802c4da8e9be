/*
 * Assembles small WMF, EMF and EMF+ pictures in memory from their single fields. Bytes lays the
 * fields down, the record helpers put the size in front of them, and Wmf and EmfFile join the
 * records and add the file header. The header is built after the records because it holds the
 * total size. The basic drawing is a red left half beside a blue right half, and Saved writes
 * finished bytes into the test folder.
 */
#include "MetafileFiles.h"

#include <QFile>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "TestFolders.h"

namespace support::metafiles {

namespace {

constexpr quint32 Red = 0x0000FF, Blue = 0xFF0000;  // COLORREF: 0x00BBGGRR

// Little-endian fields appended one after another.
class Bytes {
 public:
  // Takes an int so that callers can pass plain literals; only the low 16 bits are kept.
  Bytes& U16(int v) { return Raw<quint16>(static_cast<quint16>(v)); }
  Bytes& I16(int v) { return Raw<qint16>(static_cast<qint16>(v)); }
  Bytes& U32(quint32 v) { return Raw<quint32>(v); }
  Bytes& I32(qint32 v) { return Raw<qint32>(v); }
  Bytes& F32(float v) {
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return U32(bits);
  }
  Bytes& Add(const QByteArray& more) {
    data.append(more);
    return *this;
  }
  QByteArray data;

 private:
  template <typename T>
  Bytes& Raw(T v) {
    const T le = qToLittleEndian(v);
    data.append(reinterpret_cast<const char*>(&le), sizeof le);
    return *this;
  }
};

// WMF: a record is its size in 16-bit words, its function and its words.
QByteArray WmfRecord(int function, const QList<int>& words) {
  // The size counts itself (two words) and the function (one), so a record with two parameters has
  // size 5.
  Bytes b;
  b.U32(static_cast<quint32>(3 + words.size())).U16(function);
  for (int w : words) b.I16(w);
  return b.data;
}

QByteArray WmfBrush(quint32 colour) {
  return Bytes().U32(7).U16(0x02FC).U16(0).U32(colour).U16(0).data;  // CreateBrushIndirect, solid
}

// Both halves of 1440 x 720 logical units: a null pen, a red brush on the
// left, a blue one on the right.
QList<QByteArray> WmfDrawing(int extra, bool whole) {
  // Parameters stand in reverse order, so a rectangle is bottom, right, top, left. Objects take
  // the lowest free slot: the pen gets 0 and the red brush 1, and deleting 1 lets the blue brush
  // take the same number.
  QList<QByteArray> records{
      WmfRecord(0x020B, {0, 0}),                                    // SetWindowOrg
      WmfRecord(0x020C, {720, 1440}),                               // SetWindowExt
      Bytes().U32(8).U16(0x02FA).U16(5).I16(0).I16(0).U32(0).data,  // CreatePenIndirect, null
      WmfRecord(0x012D, {0}),                                       // SelectObject
      WmfBrush(Red),
      WmfRecord(0x012D, {1}),
      WmfRecord(0x041B, {720, 720, 0, 0}),  // Rectangle
      WmfRecord(0x01F0, {1}),               // DeleteObject
      WmfBrush(Blue),
      WmfRecord(0x012D, {1}),
      WmfRecord(0x041B, {720, 1440, 0, 720}),
  };
  for (int i = 0; i < extra; ++i) {
    // Each square stays inside the half of its own colour, so the picture does not change however
    // many are added: i = 3 gives a blue one at left 741, top 39, and no square reaches past 1419
    // or 699. With `whole`, each round repaints both halves and the last colour remains.
    const quint32 colour = i % 2 ? Blue : Red;
    const int left = i % 2 ? 720 + (i * 7) % 600 : (i * 7) % 600, top = (i * 13) % 600;
    records << WmfRecord(0x01F0, {1}) << WmfBrush(colour) << WmfRecord(0x012D, {1})
            << (whole ? WmfRecord(0x041B, {720, 1440, 0, 0}) : WmfRecord(0x041B, {top + 100, left + 100, top, left}));
  }
  records << WmfRecord(0, {});
  return records;
}

// `inch`: the placeable header's logical units per inch.
QByteArray Wmf(bool placeable, int extra = 0, bool whole = false, int inch = 1440) {
  const QList<QByteArray> records = WmfDrawing(extra, whole);
  QByteArray body;
  qsizetype largest = 0;
  for (const QByteArray& r : records) {
    body += r;
    // The header wants the longest record in 16-bit words, hence the halving.
    largest = std::max(largest, r.size() / 2);
  }
  Bytes b;
  if (placeable) {
    Bytes head;
    head.U32(0x9AC6CDD7).U16(0).I16(0).I16(0).I16(1440).I16(720).U16(inch).U32(0);
    // The checksum is the XOR of the ten 16-bit words before it.
    quint16 sum = 0;
    for (int i = 0; i < head.data.size(); i += 2)
      sum ^= qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(head.data.constData()) + i);
    b.Add(head.data).U16(sum);
  }
  // The size in words covers this 18-byte header and the records, but not the placeable header.
  // The 2 after it is the number of object slots, one for the pen and one for the brush.
  b.U16(1).U16(9).U16(0x0300).U32(static_cast<quint32>((18 + body.size()) / 2)).U16(2);
  b.U32(static_cast<quint32>(largest)).U16(0);
  return b.Add(body).data;
}

// EMF: a record is its type, its size in bytes and its fields.
QByteArray EmfRecord(quint32 type, const QByteArray& fields) {
  return Bytes().U32(type).U32(static_cast<quint32>(8 + fields.size())).Add(fields).data;
}
QByteArray EmfBrush(quint32 index, quint32 colour) {
  return EmfRecord(39, Bytes().U32(index).U32(0).U32(colour).U32(0).data);
}
QByteArray EmfSelect(quint32 index) { return EmfRecord(37, Bytes().U32(index).data); }
QByteArray EmfRectangle(int l, int t, int r, int b) { return EmfRecord(43, Bytes().I32(l).I32(t).I32(r).I32(b).data); }
// The high bit marks a stock object, which is selected without being created first.
constexpr quint32 NullPen = 0x80000008;

// The header (96 x 48 device pixels, a device of 96 dots per inch) and the
// end around the records.
QByteArray EmfFile(const QList<QByteArray>& records, int frameWidth = 96, int frameHeight = 48) {
  // Bounds are inclusive and never exceed the 96 x 48 drawing, while the frame below follows the
  // arguments: a side of 960 keeps the bounds at 95 and 47.
  const int right = std::min(frameWidth, 96) - 1, bottom = std::min(frameHeight, 48) - 1;
  QByteArray body;
  for (const QByteArray& r : records) body += r;
  // The last field repeats the record's own size, 8 + 12 = 20 bytes.
  body += EmfRecord(14, Bytes().U32(0).U32(16).U32(20).data);
  Bytes header;
  header.I32(0).I32(0).I32(right).I32(bottom);
  // The frame is in hundredths of a millimetre, so 96 pixels become 2540, one inch. The product is
  // taken in 64 bits so that a large side does not overflow before the division.
  header.I32(0).I32(0).I32(static_cast<qint32>(qint64{frameWidth} * 2540 / 96));
  header.I32(static_cast<qint32>(qint64{frameHeight} * 2540 / 96));
  header.U32(0x464D4520).U32(0x10000).U32(static_cast<quint32>(88 + body.size()));
  // The header and the end record count too, hence the 2.
  header.U32(static_cast<quint32>(records.size() + 2)).U16(3).U16(0).U32(0).U32(0).U32(0);
  header.I32(1920).I32(1080).I32(508).I32(286);
  return EmfRecord(1, header.data) + body;
}

QList<QByteArray> EmfHalves() {
  return {EmfSelect(NullPen), EmfBrush(1, Red),           EmfSelect(1), EmfRectangle(0, 0, 48, 48), EmfBrush(2, Blue),
          EmfSelect(2),       EmfRectangle(48, 0, 96, 48)};
}

// An EMF+ record in a comment of its own.
QByteArray EmfPlus(int type, int flags, const QByteArray& data) {
  const QByteArray record = Bytes()
                                .U16(type)
                                .U16(flags)
                                .U32(static_cast<quint32>(12 + data.size()))
                                .U32(static_cast<quint32>(data.size()))
                                .Add(data)
                                .data;
  // The comment's length covers the four-byte EMF+ mark and the record, but not the length field
  // itself. A fill has 24 bytes of data, so its record is 36, the length 40 and the whole EMF
  // record 52.
  return EmfRecord(70, Bytes().U32(static_cast<quint32>(4 + record.size())).U32(0x2B464D45).Add(record).data);
}
QByteArray EmfPlusFill(quint32 argb, float left) {
  // The flag says that the first field is a colour and not the number of a brush object. That
  // colour is ARGB, so red is 0xFFFF0000 here, unlike Red above.
  return EmfPlus(0x400A, 0x8000, Bytes().U32(argb).U32(1).F32(left).F32(0).F32(48).F32(48).data);
}

}  // namespace

QByteArray PlaceableWmf() { return Wmf(true); }
QByteArray PlainWmf() { return Wmf(false); }
QByteArray Emf() { return EmfFile(EmfHalves()); }

QByteArray EmfPlusDual() {
  // Flag 1 marks the file as dual: the halves are there once as EMF+ fills and once as plain EMF
  // records, so a reader of either kind finds the whole picture.
  QList<QByteArray> records{EmfPlus(0x4001, 1, Bytes().U32(0xDBC01002).U32(0).U32(96).U32(96).data),
                            EmfPlusFill(0xFFFF0000, 0), EmfPlusFill(0xFF0000FF, 48), EmfPlus(0x4004, 0, {})};
  records += EmfHalves();
  records << EmfPlus(0x4002, 0, {});
  return EmfFile(records);
}

QByteArray ClippedEmf() {
  // The rectangle spans the full width, but the clip lets only the left 48 pixels turn red.
  return EmfFile({EmfSelect(NullPen), EmfRecord(30, Bytes().I32(0).I32(0).I32(48).I32(48).data),  // IntersectClipRect
                  EmfBrush(1, Red), EmfSelect(1), EmfRectangle(0, 0, 96, 48)});
}

QByteArray EmptyEmf() { return EmfFile({}); }

QByteArray EmfOfSide(int side) { return EmfFile(EmfHalves(), side, side); }

QByteArray BusyWmf(int count) { return Wmf(true, count); }

// At 72 units per inch the picture measures 20 x 10 inches instead of 1 x 0.5, and each extra
// round fills all of it.
QByteArray SlowWmf(int count) { return Wmf(true, count, true, 72); }

QByteArray BusyEmf(int count) {
  QList<QByteArray> records = EmfHalves();
  for (int i = 0; i < count; ++i) {
    // As in WmfDrawing, the squares keep to the half of their own colour. Slot 3 is freed at the
    // end of each round for the next brush, since 1 and 2 still hold those of the halves.
    const int left = i % 2 ? 48 + (i * 7) % 40 : (i * 7) % 40, top = (i * 13) % 40;
    records << EmfBrush(3, i % 2 ? Blue : Red) << EmfSelect(3) << EmfRectangle(left, top, left + 8, top + 8)
            << EmfRecord(40, Bytes().U32(3).data);  // DeleteObject
  }
  return EmfFile(records);
}

QByteArray PhotoEmf(const QImage& photo) {
  const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width(), h = rgb.height();
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
  const int row = (w * 3 + 3) / 4 * 4;
  QByteArray bits(qsizetype{row} * h, '\0');
  // Bottom-up rows of blue, green, red.
  for (int y = 0; y < h; ++y) {
    const uchar* from = rgb.constScanLine(h - 1 - y);
    char* to = bits.data() + qsizetype{y} * row;
    for (int x = 0; x < w; ++x) {
      to[3 * x] = static_cast<char>(from[3 * x + 2]);
      to[3 * x + 1] = static_cast<char>(from[3 * x + 1]);
      to[3 * x + 2] = static_cast<char>(from[3 * x]);
    }
  }
  Bytes fields;
  fields.I32(0).I32(0).I32(w - 1).I32(h - 1);                              // bounds
  fields.I32(0).I32(0).I32(0).I32(0).I32(w).I32(h);                        // destination, source
  // Offsets count from the start of the record: 80 bytes of fields, then the 40-byte bitmap
  // header, so the bits begin at 120.
  fields.U32(80).U32(40).U32(120).U32(static_cast<quint32>(bits.size()));  // where the header and bits lie
  fields.U32(0).U32(0x00CC0020).I32(w).I32(h);                             // RGB colours, SRCCOPY, destination size
  // A positive height declares the rows bottom-up, which the copying loop above relies on.
  fields.U32(40).I32(w).I32(h).U16(1).U16(24).U32(0).U32(static_cast<quint32>(bits.size()));
  fields.I32(3780).I32(3780).U32(0).U32(0);
  fields.Add(bits);
  // EmfFile caps the bounds at 95 and 47, so right and bottom are overwritten in place, at offsets
  // 16 and 20 of the file, which changes no size.
  QByteArray file = EmfFile({EmfRecord(81, fields.data)}, w, h);
  // The bounds are the photograph's.
  qToLittleEndian<qint32>(w - 1, file.data() + 16);
  qToLittleEndian<qint32>(h - 1, file.data() + 20);
  return file;
}

QString Saved(const QString& name, const QByteArray& bytes) {
  const QString path = support::TestFolder() + QLatin1Char('/') + name;
  QFile file(path);
  // An empty path tells the caller that the file could not be opened or took fewer bytes than
  // given.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

}  // namespace support::metafiles
