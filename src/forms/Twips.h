#pragma once
// Positions and sizes are twips; the screen shows 15 twips per pixel whatever
// its DPI, so the program's layout numbers hold on every display.

#include <cmath>

namespace forms {

inline constexpr double TwipsPerPixel = 15.0;

// Nearest pixel, halves away from zero, so that -7.5 and 7.5 mirror each other.
inline int ToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline double ToTwips(double pixels) { return pixels * TwipsPerPixel; }

}  // namespace forms
