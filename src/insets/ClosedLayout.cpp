// The layout of an inset with no open slot: its slot labels stacked from the
// top, the inset under its header with the height of its slots, a remove
// mark beside every visible slot label.

#include <cmath>

#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

namespace {
constexpr double FirstSlotTop = 120;
constexpr double SlotPitch = 480;
constexpr double MarkBelowSlot = 45;
constexpr double MarkFromRight = 315;
}  // namespace

void Insets::HideLabelsPosition() {
  const double left = form.Picture1.Width() - MarkFromRight;
  for (int section = 1; section <= taskpanel::SectionCount; ++section)
    for (auto* mark : form.panel.Sections(section).removeMarks) mark->SetLeft(left);
  form.panel.ErrorLabelsPosition();
}

void Insets::RestackSlots(int section) {
  const auto& s = form.panel.Sections(section);
  // A hidden label takes no room: it stands where the label before it
  // stands, and a hidden first label parks one pitch above the first place.
  s.slots[0]->SetTop(s.slots[0]->Visible() ? FirstSlotTop : FirstSlotTop - SlotPitch);
  for (int i = 1; i < taskpanel::SlotsPerInset; ++i)
    s.slots[i]->SetTop(s.slots[i - 1]->Top() + (s.slots[i]->Visible() ? SlotPitch : 0));
}

void Insets::InfLabelsTopPosition(int section) {
  const auto& s = form.panel.Sections(section);
  RestackSlots(section);
  // An empty row 1 means that no slot of the inset counts as open.
  s.rows[0]->SetCaption(QString());
  if (section == 1) HideSlidePreview();
  if (VisibleSlotCount(section) > 0) s.inset->SetVisible(true);
}

void Insets::InfMenuParam(int section) {
  const auto& s = form.panel.Sections(section);
  // The inset's own slots, counted here: the shared count may belong to
  // another inset by now.
  const int slots = VisibleSlotCount(section);
  s.inset->SetTop(s.header->Top() + s.header->Height() + InsetBelowHeaderStrip);
  s.inset->SetHeight(slots * InsetSlotHeight());
  HideInfMenuItems(section);
  if (slots > 0) {
    s.inset->SetVisible(true);
    InsetClosedHeight.at(section) = static_cast<int>(std::nearbyint(s.inset->Height()));
  } else {
    s.inset->SetVisible(false);
  }
  InfLabelsTopPosition(section);
  HideLabelsPositionOf(section);
}

void Insets::HideLabelsPositionOf(int section) {
  const auto& s = form.panel.Sections(section);
  for (int i = 0; i < taskpanel::SlotsPerInset; ++i) {
    if (s.slots[i]->Visible()) {
      s.removeMarks[i]->SetTop(s.slots[i]->Top() + MarkBelowSlot);
      s.removeMarks[i]->SetVisible(true);
    } else {
      s.removeMarks[i]->SetVisible(false);
    }
  }
}

}  // namespace insets
