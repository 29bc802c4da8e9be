#pragma once
// The dialog as the user opens it: a click on a section's header button, and
// whether the dialog then stands open at its full width with its page body.

#include <QPointF>

#include "UserInput.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace support {

// The open dialog's width (twips), as the design gives it.
inline constexpr double OpenDialogWidth = 7215;

// A click on section s's button: opens, closes or moves the dialog.
inline void ClickHeader(UserInput& input, Form1& f, int section) {
  input.Click(*f.panel.Sections(section).button, forms::LeftButton, QPointF(3300, 300));
}

inline bool DialogOpen(Form1& f) {
  return f.Picture6.Visible() && f.Picture6.Width() == OpenDialogWidth && f.Picture7.Visible();
}

}  // namespace support
