// The instant relayout after a section of the task panel switched its page:
// the section's inset takes the closed height of the new page's slots, and
// every header and inset below it moves to its place.

#include <cmath>

#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

void Insets::MenuItemsPosition(int section) {
  if (section < 1 || section > 4) return;  // sections 5 and 6 never switch pages
  // Section 3 is also restacked by the tilt-frame relayout of the reading
  // trainer, which runs it skipping what fails.
  const bool skipping = section == 3;
  auto run = [skipping](auto&& statement) {
    if (skipping)
      Skip(statement);
    else
      statement();
  };

  const auto& own = form.panel.Sections(section);
  // The inset's own slots, counted here: the shared count may have been
  // overwritten by handlers that ran inside the page switch's room checks.
  const int slots = VisibleSlotCount(section);
  auto* next = form.panel.Sections(section + 1).header;
  if (slots != 0) {
    run([&] { own.inset->SetHeight(slots * (own.slots[0]->Height() + 240)); });
    run([&] { own.inset->SetTop(own.header->Top() + InsetBelowHeaderTop); });
    run([&] { own.inset->SetVisible(true); });
    run([&] { next->SetTop(own.inset->Top() + own.inset->Height() + HeaderBelowInset); });
    // The closed height follows the new page's slots, so that closing a slot
    // of this inset later returns to this height.
    run([&] { InsetClosedHeight.at(section) = static_cast<int>(std::nearbyint(own.inset->Height())); });
  } else {
    run([&] { own.inset->SetHeight(0); });
    run([&] { own.inset->SetVisible(false); });
    run([&] { next->SetTop(own.header->Top() + HeaderBelowEmptySection); });
  }

  // The sections below keep their insets' heights (an open slot stays open);
  // a hidden inset takes no room, and section 6 follows a hidden section 5
  // without a gap.
  for (int k = section + 1; k < taskpanel::SectionCount; ++k) {
    const auto& s = form.panel.Sections(k);
    auto* below = form.panel.Sections(k + 1).header;
    run([&] {
      if (s.inset->Visible()) {
        s.inset->SetTop(s.header->Top() + InsetBelowHeaderTop);
        below->SetTop(s.inset->Top() + s.inset->Height() + HeaderBelowInset);
      } else if (k < 5 || s.header->Visible()) {
        below->SetTop(s.header->Top() + HeaderBelowEmptySection);
      } else {
        below->SetTop(s.header->Top());
      }
    });
  }
  const auto& last = form.panel.Sections(taskpanel::SectionCount);
  run([&] { last.inset->SetTop(last.header->Top() + InsetBelowHeaderTop); });
}

}  // namespace insets
