#pragma once
// The started, shown window with helpers to put a section on a page with
// chosen frames pinned, and to read what an inset shows.

#include <QStringList>
#include <vector>

#include "StartedWindow.h"
#include "dialog/MenuCatalogue.h"
#include "insets/Insets.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {

inline QString T(const char* utf8) { return QString::fromUtf8(utf8); }

class SlotFixture : public support::StartedWindow {
 protected:
  // Pins the frames (1..4) of the section's page and brings the section up
  // on that page, as a log-in does; sections 5 and 6, which have one page,
  // get the slots shown and the inset grown, as a drop does.
  void OnPage(int section, int page, const std::vector<int>& frames) {
    for (int f = 1; f <= 4; ++f) F().panel.PinnedFrameFlags(section, page, f) = false;
    for (int f : frames) F().panel.PinnedFrameFlags(section, page, f) = true;
    if (section <= 4) {
      F().panel.OpenSectionOnPage(section, page);
      return;
    }
    const dialog::MenuPage* shown = dialog::FindPage(section, page);
    ASSERT_NE(shown, nullptr);
    for (const auto& frame : shown->frames) {
      if (!F().panel.PinnedFrameFlags(section, page, frame.number) || frame.slot == 0) continue;
      forms::Label* slot = Sec(section).slots[frame.slot - 1];
      slot->SetCaption(dialog::Text(frame.slotCaption));
      slot->SetVisible(true);
    }
    F().insets.RestackSlots(section);
    if (section == 6) {
      F().Picture18.SetVisible(true);
      F().Picture19.SetVisible(true);
    }
    F().insets.ShowMenuItems(section);
    F().insets.HideLabelsPositionOf(section);
  }
  forms::Label& Slot(int section, int slot) { return *Sec(section).slots[slot - 1]; }
  forms::Label& Row(int section, int row) { return *Sec(section).rows[row - 1]; }
  // The captions of the inset's visible rows, top to bottom.
  QStringList ShownRows(int section) {
    QStringList rows;
    for (auto* row : Sec(section).rows)
      if (row->Visible()) rows << row->Caption();
    return rows;
  }
  // The inset stands at its closed height plus the room, by whole steps of
  // the normal drop speed.
  bool GrownBy(int section, double room) {
    const double closed = F().insets.VisibleSlotCount(section) * F().insets.InsetSlotHeight();
    const double h = Sec(section).inset->Height();
    return h >= closed + room && h < closed + room + 50;
  }
  bool Folded(int section) {
    return !Row(section, 1).Visible() && Row(section, 1).Caption().isEmpty() &&
           Sec(section).inset->Height() == F().insets.VisibleSlotCount(section) * F().insets.InsetSlotHeight();
  }
};

}  // namespace insetcontrolstest
