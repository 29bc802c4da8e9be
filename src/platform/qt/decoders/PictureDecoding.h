#pragma once
// Pictures other than metafiles, read in the picture decoder, a process of
// its own (picture/PictureDecoder.cpp), under a processor time that grows
// with the size the picture's header claims: the size is no bound of a
// reading's time (a GIF of 32 x 32 pixels may name a frame of billions), so
// a reading that runs past its time is refused and stopped, the window
// answering meanwhile, and nothing of it outlives the refusal or holds up
// the end of the program. The time counted is the decoder's own, so that a
// busy machine does not refuse a photograph.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <chrono>

#include "platform/qt/decoders/DecoderProcess.h"

namespace platform {

// The limits of the decoding of a picture whose header claims `claimed`
// (invalid when it tells none): a processor time of its own for the
// decoder to start and read any small picture, and more for every pixel
// claimed; the wall's clock several times that.
DecoderLimits PictureLimits(QSize claimed);

// Starts a picture decoder in the background and keeps it ready for the
// first picture (ReadyDecoder.h); every reading below makes one ready for
// the next, on the window's thread once the window has drawn what it read.
void KeepPictureDecoderReady();

// The picture in `file` (an open regular file), or a null image when it
// holds none or its reading ran out of its limits.
QImage ReadPictureApart(QFile& file);
// The same of a file's bytes, whose header claimed `claimed`.
QImage ReadPictureApart(const QByteArray& file, QSize claimed);

}  // namespace platform
