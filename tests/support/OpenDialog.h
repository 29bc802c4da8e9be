#pragma once
// The dialog standing open for a section on one of its pages, as its header
// and page link leave it, for tests that reach the dialog's controls with
// real gestures. The opening animation is not what these tests look at: the
// dialog is put at its open size, the page built and its items shown as the
// opening leaves them.

#include <initializer_list>

#include "DialogProbe.h"
#include "HeaderClicks.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace support {

inline void OpenDialogOn(Form1& f, int section, int page) {
  f.panel.CurrentSection = section;
  f.panel.CurrentSectionHeader = f.panel.Sections(section).header;
  f.dialog.SupMenuSection = section;
  f.dialog.SectionPage[section] = page;
  DialogProbe::HideMenuElements(f.dialog);
  DialogProbe::ShowPage(f.dialog, section, page);
  f.Picture6.Move(f.Picture1.Left() + f.Picture1.Width() + 120, 0, dialog::OpenWidth, f.dialog.SupMenuHeight);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&f.Picture6, &f.Picture7, &f.Picture8, &f.Label5})
    c->SetVisible(true);
  f.dialog.SecondMenuItemsVisibility();
  forms::DoEvents();
}

}  // namespace support
