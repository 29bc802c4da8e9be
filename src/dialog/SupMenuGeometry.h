#pragma once
// The places the dialog is measured against, computed from the controls at
// the moment of use: beside the task panel, level with the header it
// belongs to, left of a panel docked at the right, above the window's
// bottom edge.

#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

// The dialog's full width, and its width when closed.
inline constexpr double OpenWidth = 7215;
inline constexpr double ClosedSize = 60;

// Just right of the task panel.
inline double AnchorLeft(const Form1& f) { return f.Picture1.Left() + f.Picture1.Width() + 120; }

// Level with the current section header (section 1's before any click).
inline double AnchorTop(const Form1& f) {
  const forms::PictureBox* header = f.panel.CurrentSectionHeader ? f.panel.CurrentSectionHeader : &f.Picture2;
  return header->Top() + f.Picture1.Top() - 120;
}

// The largest Left of a dialog left of a panel docked at the right edge.
inline double RightLimit(const Form1& f) { return f.Width() - f.Picture1.Width() - f.Picture6.Width() - 240; }

// The largest Top at which the dialog's bottom stays inside the window;
// never above the window's top margin: a dialog taller than the window
// keeps its title, grip and page links in reach and is cut at the bottom.
inline double BottomLimit(const Form1& f) { return std::max(120.0, f.Height() - f.Picture6.Height() - 120); }

// A place rounded to a whole twip, halves to the even neighbour; 32-bit so
// that wide screens fit.
inline qint32 WholeTwips(double value) { return static_cast<qint32>(std::nearbyint(value)); }

// The speed option as a divisor; it is never 0, but a divisor must not be.
inline int SpeedDivisor(int dropSpeed) { return dropSpeed > 0 ? dropSpeed : 2; }

}  // namespace dialog
