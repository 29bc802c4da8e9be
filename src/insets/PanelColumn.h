#pragma once
// The column of the task panel: header 1, inset 1, header 2 ... inset 6, and
// the fixed gaps every layout of it keeps.

#include <array>

class Form1;
namespace forms {
class Control;
}

namespace insets {

// Twips.
inline constexpr double InsetBelowHeaderStrip = 75;  // below the strip's bottom
inline constexpr double InsetBelowHeaderTop = 450;   // header strip 375 + 75
inline constexpr double HeaderBelowInset = 120;
inline constexpr double HeaderBelowEmptySection = 480;
// The next header below a section whose inset holds closed slots: the
// inset's gap, then the header's.
inline constexpr double NextHeaderBelowClosedSlots = InsetBelowHeaderTop + HeaderBelowInset;

// Moves every header strip and inset below the section by `by` twips,
// visible or not, so that hidden sections keep their place relative to the
// others.
void MoveSectionsBelow(Form1& form, int section, double by);

// Header 4, inset 4, header 5 ... inset 6 in screen order: the elements
// among which the lowest of the panel is looked for (header 4 is always
// shown, sections 1 to 3 never end the panel).
std::array<forms::Control*, 6> ElementsFromSectionFourDown(Form1& form);

// The drop speed in force (1 fast, 2 normal, 4 slow); never below 1.
int DropSpeedOf(const Form1& form);

}  // namespace insets
