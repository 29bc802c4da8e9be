#pragma once
// A picture decoder kept ready between pictures, so that a picture read
// apart costs little more than one read in the program: started in the
// background, past its own start (Qt's and its picture plugins'), it waits,
// idle, until it is handed its picture (picture/PictureDecoder.cpp, its
// "ready" form). Used for one picture and then stopped, a fresh one started
// in its place, so that each picture has a decoder and a processor time of
// its own: the decoder bounds its time when its picture comes, beside what
// its start took.
//
// It is started on a thread of its own that lasts as long as the program,
// in a process group that ends with the program as every decoder's does
// (ChildGroup.h): the end of the program stops it, however it ends.

#include <QImage>
#include <QString>
#include <chrono>
#include <optional>

#include "platform/qt/decoders/DecoderProcess.h"

namespace platform {

// Starts a decoder at `program` in the background, unless one is ready or
// being started already: under `longest`, the limits of the largest
// picture any decoder may be given.
void KeepDecoderReady(const QString& program, const DecoderLimits& longest);

// The picture the decoder kept ready reads of `input` (an open descriptor
// of a regular file or a file in memory) under `limits`, as RunDecoder
// gives it: a null image when it fails or runs out of its limits. None
// when no decoder was ready, or the one kept ready did not take the
// picture (it ended before, killed or crashed): the caller then reads it
// with a decoder started for it.
std::optional<QImage> ReadWithReadyDecoder(int input, const DecoderLimits& limits);

// The keeper of the decoder kept ready and idle, waiting at most `wait`
// for one being started; -1 when none is ready. A decoder that runs is
// never this one: a test tells it by this number from one left behind.
qint64 ReadyDecoderKeeper(std::chrono::milliseconds wait);

}  // namespace platform
