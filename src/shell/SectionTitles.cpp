// The printed titles of sections 5 and 6: drawn into their title boxes,
// sized by a hidden self-sizing label, and faded to black tick by tick when
// the user closes the section.

#include <algorithm>

#include "dialog/DialogCalls.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

namespace {

// Clears a title box and prints its title from the top left corner.
void PrintTitle(const taskpanel::Section& section) {
  section.titleBox->Cls();
  section.titleBox->Print(section.titleText);
}

// The hidden label takes the title in the title's font; the box takes the
// label's size and shows the title.
void DrawTitle(const taskpanel::Section& section) {
  section.titleMeasure->SetCaption(section.titleText);
  section.titleBox->SetWidth(section.titleMeasure->Width());
  section.titleBox->SetHeight(section.titleMeasure->Height());
  PrintTitle(section);
}

}  // namespace

void Shell::AuthorizationLabelName() {
  if (!AuthorizationHeaderClosed) DrawTitle(form.panel.Sections(5));
}

void Shell::ErrorLabelName() {
  if (!ErrorHeaderClosed) DrawTitle(form.panel.Sections(6));
}

void Shell::CloseSection(int number, bool& closed, forms::Timer& fade) {
  closed = true;
  dialog::HideSupMenu(form);
  form.panel.NoticeArmed[number] = false;
  form.panel.Sections(number).noticeArrow->SetVisible(false);
  fade.SetEnabled(true);
}

void Shell::FadeSectionTitle(int number) {
  const taskpanel::Section& section = form.panel.Sections(number);
  forms::PictureBox& box = *section.titleBox;
  // The cover's opacity is taken before this tick's step, so the first tick
  // changes nothing that shows and the last one covers the title at 250.
  // Both fades share the opacity: each tick of either takes one step.
  HeaderFadeBlend = (255 - HeaderFadeAlpha) * 65536;
  HeaderFadeAlpha = std::max(0, HeaderFadeAlpha - HeaderFadeStep.AsInteger());
  Skip([&] { PrintTitle(section); });
  // The blend is handed over packed: the cover's opacity is its third byte.
  const int coverAlpha = (HeaderFadeBlend >> 16) & 0xFF;
  Skip([&] {
    forms::AlphaBlend(box, QRect(QPoint(), box.Image().size()), form.Picture21,
                      QRect(QPoint(), form.Picture21.Image().size()), coverAlpha);
  });
}

}  // namespace shell
