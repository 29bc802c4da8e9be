#pragma once
// The dialog as the user opens it: a click on a section's header button,
// whether the dialog then stands open at its full width with its page body,
// and a page opened that way, from wherever the dialog stood.

#include <gtest/gtest.h>

#include <QPointF>

#include "UserInput.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace support {

// A click on section s's button: opens, closes or moves the dialog.
inline void ClickHeader(UserInput& input, Form1& f, int section) {
  input.Click(*f.panel.Sections(section).button, forms::LeftButton, QPointF(3300, 300));
}

inline bool DialogOpen(Form1& f) {
  return f.Picture6.Visible() && f.Picture6.Width() == dialog::OpenWidth && f.Picture7.Visible();
}

// Whether section s's header answers a click: the dialog that stood open
// closes, or the one that stood closed opens.
inline bool HeaderAnswers(UserInput& input, Form1& f, int section) {
  const bool open = DialogOpen(f);
  ClickHeader(input, f, section);
  return DialogOpen(f) != open;
}

// The dialog opened on page `page` of section `section` by a click on the
// section's header, as the user opens it: it stands open for that section.
inline void OpenPage(UserInput& input, Form1& f, int section, int page) {
  f.dialog.SectionPage[section] = page;
  ClickHeader(input, f, section);
  ASSERT_TRUE(DialogOpen(f));
  ASSERT_EQ(f.dialog.SupMenuSection, section);
}

// The dialog standing open on page `page` of section `section`, as the user
// brings it there: nothing is clicked when it already stands there, a dialog
// open elsewhere is closed by its own header first, and the page is opened
// by its section's header.
inline void ShowPage(UserInput& input, Form1& f, int section, int page) {
  if (DialogOpen(f)) {
    if (f.dialog.SupMenuSection == section && f.dialog.SectionPage[section] == page) return;
    ClickHeader(input, f, f.dialog.SupMenuSection);
  }
  OpenPage(input, f, section, page);
}

}  // namespace support
