#pragma once
// Reading pointer files. A .cur file is an icon file whose directory entries
// carry the hot spot; an .ani file is a RIFF "ACON" container: a header
// ("anih": frames, steps, display rate, flags), optionally the frame of each
// step ("seq ") and the time of each step ("rate"), and the frames as icon or
// cursor files in a "fram" list. Qt reads icon and cursor files (the ico
// image plugin) but not the container, so the container is taken apart here.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

namespace platform {

// Animated pointers count time in jiffies of a sixtieth of a second.
inline constexpr int JiffiesPerSecond = 60;

// One step of a pointer: the picture shown, its hot spot, and for how many
// jiffies it stays before the next step (0 for a still pointer's one step).
struct PointerStep {
  QImage image;
  QPoint hotSpot;
  int jiffies = 0;
};
using PointerSteps = QList<PointerStep>;

// The hot spot of the first image of a cursor file; nullopt when the bytes
// are not a cursor file (an icon file has no hot spot).
std::optional<QPoint> CursorHotSpot(const QByteArray& cursorFile);

// The most steps or frames an animated pointer may have. Real ones have a
// few dozen; a header that claims more is damaged or hostile.
inline constexpr quint32 MaxPointerSteps = 1024;

// The largest side of a pointer's picture: the most a pointer file's
// directory can describe (256 pixels square). A picture inside the file may
// claim more (a PNG of any size), which would hold the X server up for
// seconds while it builds the cursor.
inline constexpr int MaxPointerSide = 256;

// The most pixels the frames of one pointer file hold together: 32 frames of
// the largest size, or 128 of 128 pixels. Real animated pointers of 32 or
// 48 pixels and a few dozen frames take a small part of it.
inline constexpr qint64 MaxPointerPixels = qint64{32} * MaxPointerSide * MaxPointerSide;

// The steps of a pointer file's bytes: one still step for a cursor, icon or
// picture; for an animated cursor every step in the order of its sequence
// (or of its frames when it has none), each for its own rate (or the
// header's). An animated cursor whose header is missing, whose frames or
// steps are none or too many, whose sequence names a frame it does not hold,
// whose rates or sequence are cut short, or whose frames are not icon or
// cursor files gives nullopt, as do bytes that are no picture at all, a
// picture or frame wider or higher than MaxPointerSide (told by its header,
// before it is decoded), one whose header does not tell its size, and
// frames of more than MaxPointerPixels together. Reading a pointer leaves
// the limits of every other picture the program reads as they were.
std::optional<PointerSteps> ReadPointerSteps(const QByteArray& bytes);

// The largest pointer file read. Pointers of the usual sizes take a few
// kilobytes a frame; even a dozen frames of the largest size (256 pixels
// square) fit inside it.
inline constexpr qint64 MaxPointerFileBytes = 4 * 1024 * 1024;

// The steps of a pointer file; nullopt when it gives no pointer. Pictures
// without a hot spot point with their top-left corner. Only a regular file
// of at most MaxPointerFileBytes is read: a pipe or a device such as
// /dev/zero is refused without waiting.
std::optional<PointerSteps> LoadPointerFile(const QString& path);

}  // namespace platform
