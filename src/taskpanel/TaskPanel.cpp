/*
 * Gives the task panel its starting colours and places and clears its drag flags, mostly by loops
 * over the section table built in the constructor. ErrorLabelsPosition works from the panel's
 * width at the time of the call, so it has to run again once that width changes.
 */
#include "taskpanel/TaskPanel.h"

#include "dialog/SupMenuSettings.h"
#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Palette.h"

namespace taskpanel {

namespace {
constexpr double DesignPanelWidth = 3915;
constexpr double StartInsetHeight = 120;
constexpr double FromRightEdge = 315;
constexpr forms::Colour HoverBarColour = palette::Charcoal;
constexpr forms::Colour PanelLettersColour = palette::White;
}  // namespace

TaskPanel::TaskPanel(Form1& owner) : form(owner), sections_(MakeSectionTable(owner)) {}

bool TaskPanel::IsDocked() const {
  // Both places are compared exactly, so a panel part-way through a move counts as undocked. With
  // a form 15360 wide and a panel of 3915, the right-hand place is 15360 - 3915 - 120 = 11325.
  const double left = form.Picture1.Left();
  return left == 120 || left == static_cast<float>(form.Width() - form.Picture1.Width() - 120);
}

void TaskPanel::SetStartState() {
  // Entries go by section number, the leading 0 filling the place before section 1: section 3
  // starts on page 2, the others on page 1.
  dialog::Settings(form).SectionPage = {0, 1, 1, 2, 1, 1, 1};
  CurrentSection = 1;
  form.Picture1.SetBackColor(palette::Black);
  for (const auto& s : sections_) {
    s.header->SetBackColor(palette::Black);
    s.noticeArrow->SetBackColor(palette::Black);
    s.button->SetBackColor(HoverBarColour);
    s.button->SetBackStyle(0);
    if (s.title) {
      s.title->SetBackStyle(0);
      s.title->SetForeColor(PanelLettersColour);
    }
    // Copies the panel's colour, so the panel must already have been made black above.
    if (s.titleBox) s.titleBox->SetBackColor(form.Picture1.BackColor());
  }
  for (const auto& s : sections_) s.inset->SetLeft(0);
  form.Picture1.SetWidth(DesignPanelWidth);
  for (const auto& s : sections_) s.inset->SetHeight(StartInsetHeight);
  // Bullets of every section line up with section 1's first slot, 15 to the right of its left
  // edge.
  for (const auto& s : sections_)
    for (auto* bullet : s.bullets) bullet->SetLeft(form.Label38.Left() + 15);
  form.insets.HideLabelsPosition();
  NoticePanelStartState();
}

void TaskPanel::LastMenuObject() {
  // Screen order below section 4's header, which is always shown: the last
  // visible one is the lowest element of the panel.
  const auto elements = insets::ElementsFromSectionFourDown(form);
  LastTaskPanelObject = elements.front();
  // No early exit: a later visible element overwrites an earlier one.
  for (forms::Control* element : elements)
    if (element->Visible()) LastTaskPanelObject = element;
}

void TaskPanel::ErrorLabelsPosition() {
  // At the start width this is 3915 - 315 = 3600.
  const double left = form.Picture1.Width() - FromRightEdge;
  const auto colour = static_cast<forms::Colour>(dialog::Settings(form).InsetHighlightColor.AsLong());
  for (const auto& s : sections_) {
    s.noticeArrow->SetLeft(left);
    s.noticeArrow->SetForeColor(colour);
  }
  // The colour is renewed even for a close button that keeps its place.
  for (forms::PictureBox* button : {&form.Picture37, &form.Picture38}) {
    // The open notice panel keeps its close button at its own place.
    if (!(button == &form.Picture38 && form.Picture36.Visible())) button->SetLeft(left);
    button->SetForeColor(colour);
  }
}

void TaskPanel::FrameDragOverFalse() {
  PageFrameDragged = {};
  SupMenuDragging = false;
  TiltedTextDragged = false;
  TextLabelDragged = false;
}

}  // namespace taskpanel
