#pragma once
// Runs a picture decoder, a program of its own, over a picture file: the
// metafile decoders, whose old C parsers read what the user picked, and the
// decoder of every other picture, whose reading time no header bounds (a
// small GIF can name a frame of billions of pixels). A file that crashes,
// loops or floods a decoder costs a refused picture, never the program.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <chrono>

#include "platform/qt/decoders/ChildGroup.h"
#include "platform/qt/decoders/MetafileKind.h"
#include "storage/PictureLimit.h"

namespace platform {

struct DecoderLimits {
  // Of the whole decoding, as a clock on the wall counts it.
  std::chrono::milliseconds time{5000};
  // Of the processor time the decoder may spend, in whole seconds rounded
  // up; none given: as much as `time`. A bound of the processor's time
  // alone refuses a file for its own work, not for a busy machine's.
  std::chrono::milliseconds processor{0};
  // Of the decoder's address space, bytes: the largest picture read in the
  // deepest pixels Qt reads (8 bytes a pixel, twice what the program keeps;
  // converted in place), and a gigabyte for the decoder's own code, data
  // and threads. A thread the bound leaves no room for would hang Qt's
  // conversion of a large picture, which waits for it.
  qint64 memory = 2 * storage::LargestPicture + (qint64{1} << 30);
  // Of what it writes, bytes: the largest picture's pixels, the bound the
  // decoder is told, and their size before them.
  static constexpr qint64 Header = 2 * qint64{sizeof(quint32)};
  qint64 output = storage::LargestPicture + Header;
  // Of a side of the picture it gives, pixels.
  int side = metafile::MaxSide;
};

// The picture the decoder at `program` draws of the file `input` (an open
// descriptor of a regular file or a file in memory, read from its start)
// at `size` (an empty size: the picture's own), or a null image when it
// fails, runs out of its limits or gives anything but a whole picture. On
// the thread of the window the events go on meanwhile, so that the window
// answers while a file is decoded. Nothing the decoder starts outlives its
// picture or the program (ChildGroup.h).
QImage RunDecoder(const QString& program, int input, QSize size, const DecoderLimits& limits = {});
// The same of a file's bytes.
QImage RunDecoder(const QString& program, const QByteArray& file, QSize size, const DecoderLimits& limits = {});

// The bounds of a decoder's process under `limits`: its memory, what it
// writes, its processor time (ProcessorSeconds), no core file.
QList<ChildStart::Limit> DecoderBounds(const DecoderLimits& limits);
// A processor time in whole seconds, as the system bounds it: rounded up.
qint64 ProcessorSeconds(std::chrono::milliseconds processor);

// Waits for the decoder started in `decoder` to end, at most `limits.time`,
// the events going on meanwhile on the window's thread; stops its group
// either way; then the picture it wrote into `output` (a file in memory),
// as RunDecoder gives it.
QImage AwaitPicture(ChildGroup& decoder, int output, QSize size, const DecoderLimits& limits);

// Where the decoder that the build put at `built` is: beside the program,
// else there.
QString DecoderPath(const QString& built);

// Where the decoder of WMF (`emf` false) or of EMF is.
QString MetafileDecoderPath(bool emf);

}  // namespace platform
