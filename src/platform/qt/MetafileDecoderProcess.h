#pragma once
// Runs the metafile decoder, a program of its own, over a metafile's bytes.
// The old C parsers behind it read what the user picked: a file that
// crashes, loops or floods them costs a refused picture, never the program.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <chrono>

#include "platform/qt/MetafileKind.h"

namespace platform {

struct DecoderLimits {
  std::chrono::milliseconds time{5000};
  // Of the decoder's address space, bytes.
  qint64 memory = qint64{2} * 1024 * 1024 * 1024;
  // Of what it writes, bytes: the largest picture's pixels and their size.
  qint64 output = static_cast<qint64>(metafile::MaxPixelBytes) + 2 * qint64{sizeof(quint32)};
};

// The picture the decoder at `program` draws of `metafile` at `size` (an
// empty size: the metafile's own), or a null image when it fails, runs out
// of its limits or gives anything but a whole picture. On the thread of
// the window the events go on meanwhile, so that the window answers while
// a file is decoded.
QImage RunMetafileDecoder(const QString& program, const QByteArray& metafile, QSize size,
                          const DecoderLimits& limits = {});

// Where the decoder of WMF (`emf` false) or of EMF is: beside the program,
// else where the build put it.
QString MetafileDecoderPath(bool emf);

}  // namespace platform
