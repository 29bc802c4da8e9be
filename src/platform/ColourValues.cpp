/*
 * Converts between packed colour values and QColor, one byte per channel.
 */
#include "platform/ColourValues.h"

namespace platform {

// 0xB89F89 gives red 0x89, green 0x9F, blue 0xB8; the top byte is ignored.
QColor ToQColor(ColourValue value) {
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

ColourValue FromQColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return static_cast<ColourValue>(rgb.red()) | static_cast<ColourValue>(rgb.green()) << 8 |
         static_cast<ColourValue>(rgb.blue()) << 16;
}

}  // namespace platform
