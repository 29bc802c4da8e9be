#pragma once
// A GIF whose reading takes long though it is small and claims a small
// size: its logical screen is `screen`, and its one frame, of one colour,
// is `frame`, however much larger. Its LZW codes stand for ever longer runs
// of that colour, so that a frame of 65535 x 65535 pixels takes some 3 MB,
// and a reader decodes every pixel of it, seen or not.

#include <QByteArray>
#include <QSize>

namespace support {

QByteArray GifOfAFrameLargerThanItsScreen(QSize screen, QSize frame);

}  // namespace support
