#pragma once
// The information insets: the six insets under the section headers, their
// closed layout, collapse and grow, the height keeper and the panel restack.
// Every per-section family is one routine taking the section 1..6; the
// controls of a section come from the task panel's section table.

#include <QtGlobal>
#include <array>

#include "forms/Colour.h"
#include "taskpanel/PerSection.h"

namespace forms {
class Control;
class Label;
class PictureBox;
class Shape;
}  // namespace forms
class Form1;
struct InsetsProbe;

namespace insets {

class Insets {
 public:
  explicit Insets(Form1& form);

  taskpanel::PerSection<int> InsetClosedHeight{};
  // Whether a pin made a hidden slot visible is kept by the pin itself: the
  // height keeper's animations run handlers that count the slots afresh.
  int InsetSlotCount = 0;
  int OpenSlotExtraHeight = 0;
  std::array<forms::Label*, 4> CaptionTarget{};

  // Height keeper: codes section*100 + page*10 + slot of the slots opened
  // before the last one ([1] oldest .. [5] newest, [0] unused; 0 = empty).
  std::array<int, 6> OpenedSlotHistory{};
  int LastOpenedSlot = 0;

  // The room one closed slot takes: Label38's height + 240.
  double InsetSlotHeight() const;

  // --- Model: counting, binding, hiding, colouring ---
  // Number of the section's slot labels that are visible.
  int VisibleSlotCount(int section) const;
  // InsetSlotCount = the section's visible slots.
  int InfMenuCounter(int section);
  // InsetClosedHeight of the section = its visible slots x InsetSlotHeight.
  void CountMenuLabels(int section);
  void HideInfMenuLabels(int section);
  void HideInfBarMenu(int section);
  void HideInfMenuItems(int section);
  // Gives every inset label and bullet the chosen colour.
  void InfSupItemsColor(forms::Colour chosenColor);

  // --- Closed layout ---
  // The remove marks of all six insets at the panel's right end, then the
  // notice arrows.
  void HideLabelsPosition();
  // Restack the section's visible slot labels and show the inset when it has
  // content.
  void InfLabelsTopPosition(int section);
  // Stack the section's visible slot labels from the inset's top, without
  // gaps; a hidden label stands under the visible one above it.
  void RestackSlots(int section);
  // Place and size the inset under its header after its slots changed.
  void InfMenuParam(int section);
  // Place the section's remove marks beside its visible slot labels.
  void HideLabelsPositionOf(int section);
  // Under the name the authorization's end calls it by.
  void SecondInfMenuParam() { InfMenuParam(2); }

  // --- Collapse and grow ---
  // Slide the sections below up to where the section's closed inset ends;
  // leaves the inset hidden.
  void HideInfMenuLabel(int section);
  void HideSecondInfMenuLabel() { HideInfMenuLabel(2); }
  // Collapse, then slide the sections below down until the section's closed
  // inset fits, and lay the inset out.
  void ShowMenuItems(int section);

  // --- Open-slot layout ---
  // The section's inset laid out with slot 1..4 unfolded and shown.
  void ShowSupInfOtherMenu(int section, int slot);
  // Section 1's inset laid out with the slide preview unfolded under slot 2.
  void ShowFirstSupInfOtherFirstImage();

  // --- Slot open and close passes ---
  // The unfold loop: opening passes until the inset is at least `height`
  // tall. False when the window went away meanwhile.
  bool OpenInfMenuTo(int section, double height);

  // --- Closing an open slot ---
  // Before another slot unfolds: close the section's open slot down to the
  // closed height last recorded.
  void HideMenuBeforeShow(int section);
  // Close the section's open slot down to its closed slots and lay the
  // closed inset out again.
  void HideSupInfAllMenu(int section);

  // --- Animations running ---
  // Some inset animation (an unfold or a fold, a collapse or a grow, a slot
  // click as a whole) is running; clicks that would start another one on
  // the same controls meanwhile are refused.
  bool AnimationRunning() const { return animationsRunning_ > 0; }
  // Held for the length of one inset animation.
  class AnimationGuard {
   public:
    explicit AnimationGuard(Insets& insets) : insets_(insets) { ++insets_.animationsRunning_; }
    ~AnimationGuard() { --insets_.animationsRunning_; }
    AnimationGuard(const AnimationGuard&) = delete;
    AnimationGuard& operator=(const AnimationGuard&) = delete;

   private:
    Insets& insets_;
  };

  // --- Height keeper ---
  // Shift the history of opened slots by one place.
  void HideInfMenu();
  void CheckHideInfMenu();
  void CheckHideInfMenuDragDrop();
  // After a page change: keep the panel within its height.
  void CheckMenuHeightSupMenuChange();

  // --- Panel restack after a page change (sections 1..4) ---
  // Instant relayout of the section's inset and everything below it.
  void MenuItemsPosition(int section);
  // Under the name the tilted text calls it by.
  void ThirdMenuItemsPosition() { MenuItemsPosition(3); }

 private:
  // The tests read the insets' own records and take their passes through it.
  friend struct ::InsetsProbe;

  // The bullets beside the caption targets.
  std::array<forms::Shape*, 4> CaptionTargetBullet{};
  // The slot labels and item rows of the inset being laid out, slot 1 first.
  std::array<forms::Label*, 4> LayoutSlotLabel{};
  std::array<forms::Label*, 4> LayoutRowLabel{};

  // Collapse: the distance of every step. Whether no slot is left is read
  // afresh on every turn (a handler between two passes may pin one).
  int CollapseStep = 0;
  // Full close: the height the inset shrinks to.
  int CloseTargetHeight = 0;

  // Height keeper: the slot it closes next (a code as in OpenedSlotHistory),
  // the lowest element of the panel, and the slot count a page change keeps.
  int SlotToClose = 0;
  forms::Control* LowestPanelObject = nullptr;
  int SavedSlotCount = 0;

  // Some slot of the section is unfolded: its row 1 (or section 1's slide
  // preview) is visible.
  bool SlotOpenIn(int section) const;
  // Binds the section's slot labels and rows as the inset being laid out.
  void InfMenuLabelObjects(int section);
  // Hides the caption targets and their bullets, in the inset's item colour.
  void HideMenuLabels();

  // Lays out the inset bound in LayoutSlotLabel/LayoutRowLabel with slot 1..4
  // unfolded: its visible rows right under it, the slot labels around them.
  void ShowSupMenuUni(int slot);
  // A bullet beside every visible item row of the section.
  void ShowRoundShapeInfMenu(int section);

  // --- Slot open and close passes ---
  // One pass of the section's opening (direction +1) or closing (-1): acts
  // when the pass counter has reached its threshold, growing or shrinking
  // the inset by one step and moving everything below it along.
  void InfMenuPass(int section, int direction);
  void ShowInfMenuOf(int section) { InfMenuPass(section, +1); }
  void HideInfMenuOf(int section) { InfMenuPass(section, -1); }

  void RealignDialogAfterClose();
  // The closing loop of both closes: closing passes while the inset is
  // taller than `target`. False when the window went away meanwhile.
  bool CloseInfMenuTo(int section, double target);
  // The dialog follows a lower section's header moved by a pass, and stays
  // inside the window.
  void PassDialogFollow(int section, double step);
  // Hides section 1's slide preview; the slide show stops when no preview
  // is left on the screen.
  void HideSlidePreview();
  // Chooses the slot whose section the height keeper closes next, given the
  // slots remembered when it was asked, oldest first, into SlotToClose;
  // false, and SlotToClose kept as it was, when no section has a slot open.
  bool ChooseSlotToClose(const std::array<int, 5>& remembered);

  int animationsRunning_ = 0;

  Form1& form;
};

}  // namespace insets
