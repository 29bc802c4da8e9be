/*
 * Keeps the per-section bookkeeping that the inset layout and animations build on. A slot counts
 * as pinned exactly when its label is visible, so hiding or showing a label changes every later
 * count and height. Hiding works either through the shared caption targets, which a slot click
 * rebinds to its own section first, or directly on a section's controls.
 */
#include "insets/Insets.h"

#include <cmath>

#include "dialog/SupMenuSettings.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

// The inset model: counting the pinned slots of an inset, binding its labels
// for the open-slot layout, hiding rows and slots, recolouring.

namespace insets {

namespace {
const taskpanel::Section& Of(const Form1& form, int section) { return form.panel.Sections(section); }
}  // namespace

Insets::Insets(Form1& owner) : form(owner) {}

double Insets::InsetSlotHeight() const { return form.Label38.Height() + 240; }

int Insets::VisibleSlotCount(int section) const {
  int n = 0;
  for (auto* slot : Of(form, section).slots) n += slot->Visible() ? 1 : 0;
  return n;
}

bool Insets::SlotOpenIn(int section) const {
  // The unfolded slide preview hides all four rows, so in section 1 the picture itself has to
  // count as an open slot.
  return Of(form, section).rows[0]->Visible() || (section == 1 && form.Picture16.Visible());
}

int Insets::InfMenuCounter(int section) {
  InsetSlotCount = VisibleSlotCount(section);
  return InsetSlotCount;
}

// With Label38 210 high a slot takes 450, so three visible slots record 1350; InsetSlotCount stays
// untouched.
void Insets::CountMenuLabels(int section) {
  // The real slot height, so that the recorded closed height is the height
  // the layout gives the inset after a change of the inset font too.
  InsetClosedHeight.at(section) = static_cast<int>(std::nearbyint(VisibleSlotCount(section) * InsetSlotHeight()));
}

void Insets::InfMenuLabelObjects(int section) {
  const auto& s = Of(form, section);
  LayoutSlotLabel = s.slots;
  LayoutRowLabel = s.rows;
}

// Captions are left in place: a slot click calls this first and then reads row 1's caption to tell
// whether its slot is unfolded.
void Insets::HideMenuLabels() {
  const auto colour = static_cast<forms::Colour>(dialog::Settings(form).InsetItemForeColor.AsLong());
  for (auto* label : CaptionTarget)
    if (label) label->SetVisible(false);
  InsetSlotCount = 0;
  for (auto* bullet : CaptionTargetBullet)
    if (bullet) bullet->SetVisible(false);
  for (auto* label : CaptionTarget)
    if (label) label->SetForeColor(colour);
}

void Insets::HideInfMenuLabels(int section) {
  const auto& s = Of(form, section);
  CaptionTarget = s.rows;
  CaptionTargetBullet = s.bullets;
  HideMenuLabels();
}

void Insets::HideInfBarMenu(int section) {
  const auto& s = Of(form, section);
  for (auto* slot : s.slots) slot->SetVisible(false);
  for (auto* row : s.rows) row->SetVisible(false);
}

void Insets::HideInfMenuItems(int section) {
  const auto& s = Of(form, section);
  for (auto* bullet : s.bullets) bullet->SetVisible(false);
  if (section == 1) HideSlidePreview();
  for (auto* row : s.rows) {
    row->SetVisible(false);
    // Unlike HideMenuLabels, this also forgets which slot was unfolded.
    row->SetCaption(QString());
  }
}

void Insets::InfSupItemsColor(forms::Colour chosenColor) {
  for (int section = 1; section <= taskpanel::SectionCount; ++section) {
    const auto& s = Of(form, section);
    for (int i = 0; i < taskpanel::SlotsPerInset; ++i) {
      s.slots[i]->SetForeColor(chosenColor);
      s.rows[i]->SetForeColor(chosenColor);
      s.removeMarks[i]->SetForeColor(chosenColor);
      s.bullets[i]->SetBorderColor(chosenColor);
      s.bullets[i]->SetFillColor(chosenColor);
    }
  }
  // Stored because HideMenuLabels repaints the rows from this setting.
  dialog::Settings(form).InsetItemForeColor = storage::Variant::Long(chosenColor);
}

}  // namespace insets
