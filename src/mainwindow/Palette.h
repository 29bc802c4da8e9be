#pragma once
// The colours of the program's design, 0x00BBGGRR, each stated once: the
// control table, the start-up values of the colour settings and the
// handlers that set a colour all take them from here.

#include "forms/Colour.h"

namespace palette {

inline constexpr forms::Colour Black = 0x000000;
inline constexpr forms::Colour White = 0xFFFFFF;
inline constexpr forms::Colour Charcoal = 0x212121;    // insets, hover bars, title strip
inline constexpr forms::Colour BodyGrey = 0xE7E7E7;    // dialog page body and its frames
inline constexpr forms::Colour GreyBlue = 0xB89F89;    // page bar, inset highlight
inline constexpr forms::Colour DarkRed = 0x000080;     // dialog highlight
inline constexpr forms::Colour PaleYellow = 0xE1FFFF;  // dialog title while dragged
inline constexpr forms::Colour Rose = 0xC0C0FF;        // inset slide preview

}  // namespace palette
