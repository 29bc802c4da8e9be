#pragma once
// The started window with a section's slot unfolded as a user unfolds it,
// and every page handler of the catalogue recording its runs on request.

#include "CatalogueHandlers.h"
#include "HeaderClicks.h"
#include "SlotFixture.h"
#include "dialog/Dialog.h"

namespace insetcontrolstest {

// Every handler of the catalogue answers by name into `ran`, so that a row
// that reaches the wrong handler shows it.
class RowFixture : public SlotFixture {
 protected:
  void RecordHandlers() {
    for (const QString& name : support::CatalogueHandlerNames())
      F().dialog.handlers.Register(name, [this, name] { ran << name; });
  }
  // The section on its page with every frame pinned, the slot unfolded by
  // a click as a user does.
  void Unfold(int section, int page, int slot) {
    if (section == 5 && slot == 3) {
      // Under the log-in frame, as a user pins it: the dialog's frame
      // dragged onto the panel.
      OnPage(5, 1, {1});
      support::ClickHeader(*input, F(), 5);
      ASSERT_GE(F().Picture6.Width(), 120);
      input->Drag(F().Frame2, QPointF(60, 60), F().Picture1, QPointF(200, F().Picture1.Height() - 300));
      support::ClickHeader(*input, F(), 5);
      ASSERT_LT(F().Picture6.Width(), 120);
    } else {
      OnPage(section, page, {1, 2, 3, 4});
    }
    ASSERT_TRUE(Slot(section, slot).Visible());
    input->Click(Slot(section, slot));
    ASSERT_TRUE(Row(section, 1).Visible());
    ASSERT_EQ(Row(section, 1).Top(), Slot(section, slot).Top() + 480) << "the slot did not unfold";
  }

  QStringList ran;
};

}  // namespace insetcontrolstest
