#include "insets/PanelColumn.h"

#include <algorithm>

#include "mainwindow/Form1.h"

namespace insets {

void MoveSectionsBelow(Form1& form, int section, double by) {
  for (int k = section + 1; k <= taskpanel::SectionCount; ++k) {
    const auto& s = form.panel.Sections(k);
    // Positions are single-precision twips.
    s.header->SetTop(static_cast<float>(s.header->Top() + by));
    s.inset->SetTop(static_cast<float>(s.inset->Top() + by));
  }
}

int DropSpeedOf(const Form1& form) { return std::max(1, form.dialog.DropSpeed); }

}  // namespace insets
