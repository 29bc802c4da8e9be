// The height keeper: before an inset grows, it closes the open slots of
// other sections while the panel's lowest element would pass the panel's
// bottom: the oldest first by the history of opened slots, passing over the
// remembered slots whose section has nothing open any more, and before them
// any open slot the history no longer names, which is older still. It ends
// when the panel has room or no other section has a slot open; the last
// opened slot's own section is closed only when no other is open.

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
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
// Every turn closes a slot or ends the keeper, so the loop ends after the
// open slots are closed; this bound only guards against handlers that keep
// opening slots while the keeper works.
constexpr int MaxTurns = 100;

int SectionOf(int code) {
  const int section = QString::number(code).at(0).digitValue();
  return section >= 1 && section <= taskpanel::SectionCount ? section : 0;
}

}  // namespace

bool Insets::ChooseSlotToClose(const std::array<int, 5>& remembered) {
  const int own = LastOpenedSlot != 0 ? SectionOf(LastOpenedSlot) : 0;
  auto isRemembered = [&](int section) {
    return std::any_of(remembered.begin(), remembered.end(),
                       [&](int code) { return code != 0 && SectionOf(code) == section; });
  };
  // An open slot no remembered entry names was opened before all of them.
  for (int section = 1; section <= taskpanel::SectionCount; ++section)
    if (section != own && !isRemembered(section) && SlotOpenIn(section)) {
      SlotToClose = section * 100 + form.dialog.SectionPage[section] * 10;
      return true;
    }
  for (const int code : remembered) {
    const int section = SectionOf(code);
    if (code != 0 && section != 0 && section != own && SlotOpenIn(section)) {
      SlotToClose = code;
      return true;
    }
  }
  if (own == 0 || !SlotOpenIn(own)) return false;
  SlotToClose = LastOpenedSlot;
  return true;
}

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
  // The order the slots were opened in, oldest first, as it stood when the
  // keeper was asked: each turn's shift of the history drops its oldest
  // entry, which may be the very slot to close next.
  const std::array<int, HistoryLength> remembered{OpenedSlotHistory[1], OpenedSlotHistory[2], OpenedSlotHistory[3],
                                                  OpenedSlotHistory[4], OpenedSlotHistory[5]};
  for (int turn = 1; turn <= MaxTurns; ++turn) {
    const float bottom =
        static_cast<float>(LowestPanelObject->Top() + LowestPanelObject->Height() + OpenSlotExtraHeight);
    const float limit = static_cast<float>(form.Picture1.Height() - 120);
    if (limit >= bottom) return;
    forms::DoEvents();
    if (window.isNull() || forms::ClosingDown()) return;
    if (!ChooseSlotToClose(remembered)) return;
    const int section = SectionOf(SlotToClose);
    HideInfMenu();
    HideSupInfAllMenu(section);
    HideInfMenuItems(section);
    HideLabelsPositionOf(section);
    // A close that could not fold the section (the window going, a newer
    // animation taking over) would be chosen again on every turn.
    if (SlotOpenIn(section)) return;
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
