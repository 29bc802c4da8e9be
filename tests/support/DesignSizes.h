#pragma once
// Sizes of the design that many tests check the window against.

namespace support {

// The task panel's width at start, in twips: its section strips, header
// buttons and insets are as wide.
inline constexpr double DesignPanelWidth = 3915;

}  // namespace support
