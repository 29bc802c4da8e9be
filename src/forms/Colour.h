#pragma once
// Colours are 32-bit values in blue-green-red order, written 0x00BBGGRR
// (0x80 is dark red). Values with the top bit set name a system colour
// (0x80000000 + index), as the window-text colour 0x80000008.

#include <QColor>
#include <cstdint>

namespace forms {

using Colour = std::int32_t;

inline constexpr Colour RGB(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
inline constexpr Colour SystemColour(int index) {
  return static_cast<Colour>(0x80000000u | static_cast<std::uint32_t>(index));
}

inline constexpr Colour SysWindowBackground = SystemColour(5);
inline constexpr Colour SysWindowText = SystemColour(8);
inline constexpr Colour SysButtonFace = SystemColour(15);
inline constexpr Colour SysButtonText = SystemColour(18);
inline constexpr Colour SysHighlight = SystemColour(13);
inline constexpr Colour SysHighlightText = SystemColour(14);

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

}  // namespace forms
