#pragma once
// The sections of the task panel are numbered 1..6 as on the screen; a field
// kept per section is an array indexed by that number.

#include <array>

namespace taskpanel {

inline constexpr int SectionCount = 6;

// One value per section 1..SectionCount, indexed by the section number
// ([0] unused).
template <class T>
using PerSection = std::array<T, SectionCount + 1>;

}  // namespace taskpanel
