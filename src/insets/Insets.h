#pragma once
// The information insets: the six insets under the section headers, their
// closed layout, collapse and grow, the height keeper and the panel restack.

#include <array>

namespace forms {
class Label;
class Shape;
}  // namespace forms
class Form1;

namespace insets {

class Insets {
 public:
  explicit Insets(Form1& form);

  // Per section 1..6 ([0] unused).
  std::array<int, 7> InsetClosedHeight{};
  int InsetSlotCount = 0;
  bool InsetSlotAdded = false;
  int OpenSlotExtraHeight = 0;
  std::array<forms::Label*, 4> CaptionTarget{};
  std::array<forms::Shape*, 4> CaptionTargetBullet{};

  // The room one closed slot takes: Label38's height + 240.
  double InsetSlotHeight() const;

  void HideLabelsPosition();
  // Restack the section's visible slot labels and show the inset when it has
  // content.
  void InfLabelsTopPosition(int section);
  // Place the section's remove marks beside its visible slot labels.
  void HideLabelsPositionOf(int section);
  void HideInfMenuLabels(int section);
  void HideInfBarMenu(int section);
  void HideInfMenuItems(int section);
  // After a page change: keep the panel within its height.
  void CheckMenuHeightSupMenuChange();
  // Grow the section's inset to InsetSlotCount slots with animation.
  void ShowMenuItems(int section);
  // Instant relayout of the section's inset and everything below it.
  void MenuItemsPosition(int section);

 private:
  Form1& form;
};

}  // namespace insets
