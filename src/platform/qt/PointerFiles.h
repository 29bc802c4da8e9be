#pragma once
// Reading pointer files. A .cur file is an icon file whose directory entries
// carry the hot spot; an .ani file is a RIFF "ACON" container whose "fram"
// list holds the frames as icon or cursor files. Qt reads icon and cursor
// files (the ico image plugin) but not the container, so an animated pointer
// shows its first frame, still.

#include <QByteArray>
#include <QCursor>
#include <QPoint>
#include <QString>
#include <optional>

namespace platform {

// The hot spot of the first image of a cursor file; nullopt when the bytes
// are not a cursor file (an icon file has no hot spot).
std::optional<QPoint> CursorHotSpot(const QByteArray& cursorFile);

// The first frame of an animated cursor as the bytes of an icon or cursor
// file; empty when the bytes are not an animated cursor with icon frames.
QByteArray FirstAnimatedCursorFrame(const QByteArray& aniFile);

// The largest pointer file read. Pointers of the usual sizes take a few
// kilobytes a frame; even a dozen frames of the largest size (256 pixels
// square) fit inside it.
inline constexpr qint64 MaxPointerFileBytes = 4 * 1024 * 1024;

// A pointer from a .cur, .ani or picture file; nullopt when nothing in it can
// be shown. Pictures without a hot spot point with their top-left corner.
// Only a regular file of at most MaxPointerFileBytes is read: a pipe or a
// device such as /dev/zero is refused without waiting.
std::optional<QCursor> LoadPointerFile(const QString& path);

}  // namespace platform
