// The height keeper: before an inset grows, it closes the open slots of
// other sections, oldest first by the history of opened slots, while the
// panel's lowest element would pass the panel's bottom. A turn that closes
// nothing ends it: the history names slots that were opened, not slots that
// are open, so a turn that finds its chosen slot closed would otherwise
// repeat while a slot the history no longer names stays open.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <cmath>

#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

namespace {

constexpr int HistoryLength = 5;
// Every turn but the last closes a slot, so the loop ends after the open
// slots are closed; this bound only guards against handlers that keep
// opening slots while the keeper works.
constexpr int MaxTurns = 100;

QChar FirstCharacter(int code) { return QString::number(code).at(0); }

}  // namespace

void Insets::HideInfMenu() {
  for (int i = 1; i < HistoryLength; ++i) OpenedSlotHistory[i] = OpenedSlotHistory[i + 1];
  OpenedSlotHistory[HistoryLength] = LastOpenedSlot;
}

void Insets::CheckHideInfMenu() {
  if (form.panel.InsetHeightWatchOff) return;
  for (forms::Control* element : ElementsFromSectionFourDown(form))
    if (element->Visible()) LowestPanelObject = element;
  if (!LowestPanelObject) return;

  // Its turns process pending events: no slot click runs inside them.
  AnimationGuard running(*this);
  const QPointer<QWidget> window = form.Widget();
  for (int turn = 1; turn <= MaxTurns; ++turn) {
    const float bottom =
        static_cast<float>(LowestPanelObject->Top() + LowestPanelObject->Height() + OpenSlotExtraHeight);
    const float limit = static_cast<float>(form.Picture1.Height() - 120);
    if (limit >= bottom) return;
    forms::DoEvents();
    if (window.isNull() || QCoreApplication::closingDown()) return;
    bool anyOpen = false;
    for (int section = 1; section <= taskpanel::SectionCount; ++section) anyOpen = anyOpen || SlotOpenIn(section);
    if (!anyOpen) return;

    HideInfMenu();
    // The oldest remembered slot of a section other than the last opened
    // slot's; the last opened slot's own section when there is none.
    const QChar lastSection = FirstCharacter(LastOpenedSlot);
    if (LastOpenedSlot != 0) SlotToClose = LastOpenedSlot;
    for (int i = HistoryLength; i >= 1; --i) {
      const int entry = OpenedSlotHistory[i];
      if (entry != 0 && FirstCharacter(entry) != lastSection) SlotToClose = entry;
    }

    bool closed = false;
    const int section = FirstCharacter(SlotToClose).digitValue();
    if (section >= 1 && section <= taskpanel::SectionCount) {
      const auto& s = form.panel.Sections(section);
      closed = SlotOpenIn(section) || s.inset->Height() > VisibleSlotCount(section) * InsetSlotHeight();
      HideSupInfAllMenu(section);
      HideInfMenuItems(section);
      HideLabelsPositionOf(section);
    }
    if (!closed) return;
  }
}

void Insets::CheckHideInfMenuDragDrop() {
  OpenSlotExtraHeight = static_cast<int>(std::nearbyint(InsetSlotHeight()));
  CheckHideInfMenu();
}

void Insets::CheckMenuHeightSupMenuChange() {
  form.dialog.SecondMenuItemsVisibility();
  if (!form.dialog.PageLinkUsed) return;
  SavedSlotCount = InsetSlotCount;
  OpenSlotExtraHeight = static_cast<int>(std::nearbyint(InsetSlotCount * InsetSlotHeight()));
  CheckHideInfMenu();
  // The full closes counted other insets' slots into the shared count.
  InsetSlotCount = SavedSlotCount;
}

}  // namespace insets
