/*
 * Shifts the lower sections of the task panel's column, lists its last three sections' controls
 * and reads the drop speed.
 */
#include "insets/PanelColumn.h"

#include <algorithm>

#include "dialog/SupMenuSettings.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

void MoveSectionsBelow(Form1& form, int section, double by) {
  for (int k = section + 1; k <= taskpanel::SectionCount; ++k) {
    const auto& s = form.panel.Sections(k);
    // Positions are single-precision twips.
    s.header->SetTop(static_cast<float>(s.header->Top() + by));
    s.inset->SetTop(static_cast<float>(s.inset->Top() + by));
  }
}

std::array<forms::Control*, 6> ElementsFromSectionFourDown(Form1& form) {
  std::array<forms::Control*, 6> elements{};
  for (int k = 4; k <= taskpanel::SectionCount; ++k) {
    // Section k fills entries 2(k-4) and 2(k-4)+1, so section 5 takes 2 and 3; a seventh section
    // would overrun the six.
    elements[2 * (k - 4)] = form.panel.Sections(k).header;
    elements[2 * (k - 4) + 1] = form.panel.Sections(k).inset;
  }
  return elements;
}

int DropSpeedOf(const Form1& form) { return std::max(1, dialog::Settings(form).DropSpeed); }

}  // namespace insets
