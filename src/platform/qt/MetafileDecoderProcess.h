#pragma once
// Runs the metafile decoder, a program of its own, over a metafile's bytes.
// The old C parsers behind it read what the user picked: a file that
// crashes, loops or floods them costs a refused picture, never the program.

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <chrono>

#include "platform/qt/MetafileKind.h"
#include "storage/PictureLimit.h"

namespace platform {

struct DecoderLimits {
  std::chrono::milliseconds time{5000};
  // Of the decoder's address space, bytes.
  qint64 memory = qint64{2} * 1024 * 1024 * 1024;
  // Of what it writes, bytes: the largest picture's pixels, the bound the
  // decoder is told, and their size before them.
  static constexpr qint64 Header = 2 * qint64{sizeof(quint32)};
  qint64 output = storage::LargestPicture(QImageReader::allocationLimit()) + Header;
};

// The picture the decoder at `program` draws of `metafile` at `size` (an
// empty size: the metafile's own), or a null image when it fails, runs out
// of its limits or gives anything but a whole picture. On the thread of
// the window the events go on meanwhile, so that the window answers while
// a file is decoded. Nothing the decoder starts outlives its picture or
// the program (ChildGroup.h).
QImage RunMetafileDecoder(const QString& program, const QByteArray& metafile, QSize size,
                          const DecoderLimits& limits = {});

// Where the decoder of WMF (`emf` false) or of EMF is: beside the program,
// else where the build put it.
QString MetafileDecoderPath(bool emf);

}  // namespace platform
