#include "insets/Insets.h"

#include "mainwindow/Form1.h"

namespace insets {

Insets::Insets(Form1& form) : form(form) {}

double Insets::InsetSlotHeight() const { return form.Label38.Height() + 240; }

// Not built yet: the closed layout, collapse and grow, keeper and restack.
void Insets::HideLabelsPosition() {}
void Insets::InfLabelsTopPosition(int) {}
void Insets::HideLabelsPositionOf(int) {}
void Insets::HideInfMenuLabels(int) {}
void Insets::HideInfBarMenu(int) {}
void Insets::HideInfMenuItems(int) {}
void Insets::CheckMenuHeightSupMenuChange() {}
void Insets::ShowMenuItems(int) {}
void Insets::MenuItemsPosition(int) {}

}  // namespace insets
