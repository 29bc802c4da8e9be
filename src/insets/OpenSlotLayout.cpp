// The layout of an inset with one slot unfolded: the slot labels from the
// top, the visible item rows right under the unfolded slot, a bullet beside
// every row; and section 1's slide preview unfolded under its slot 2.
// Everything here is instant and leaves the inset's height alone: the
// unfold loop has grown it already.

#include "appearance/Appearance.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

namespace {

constexpr double FirstSlotTop = 120;
constexpr double SlotPitch = 480;
constexpr double RowBelowSlot = 480;
constexpr double RowPitch = 420;
constexpr double SlotBelowRow = 480;
constexpr double BulletBelowRow = 90;
constexpr double SlotBelowPreview = 225;

// A hidden label takes no room: it stands where the label before it stands.
void PlaceAfter(forms::Label& label, const forms::Control& before, double gap) {
  label.SetTop(before.Top() + (label.Visible() ? gap : 0));
}

}  // namespace

void Insets::ShowSupMenuUni(int slot) {
  const auto& S = LayoutSlotLabel;
  const auto& R = LayoutRowLabel;
  const int open = slot - 1;
  S[0]->SetTop(open == 0 || S[0]->Visible() ? FirstSlotTop : FirstSlotTop - SlotPitch);
  for (int i = 1; i < open; ++i) PlaceAfter(*S[i], *S[i - 1], SlotPitch);
  // The unfolded slot takes its place whatever its own visibility.
  if (open > 0) S[open]->SetTop(S[open - 1]->Top() + SlotPitch);
  for (int i = 0; i < taskpanel::SlotsPerInset; ++i) {
    if (!R[i]->Visible()) continue;
    R[i]->SetTop(i == 0 ? S[open]->Top() + RowBelowSlot : R[i - 1]->Top() + RowPitch);
    if (open + 1 < taskpanel::SlotsPerInset) PlaceAfter(*S[open + 1], *R[i], SlotBelowRow);
  }
  for (int i = open + 2; i < taskpanel::SlotsPerInset; ++i) PlaceAfter(*S[i], *S[i - 1], SlotPitch);
}

void Insets::ShowRoundShapeInfMenu(int section) {
  const auto& s = form.panel.Sections(section);
  for (int k = 0; k < taskpanel::SlotsPerInset; ++k) {
    if (!s.rows[k]->Visible()) continue;
    s.bullets[k]->SetTop(s.rows[k]->Top() + BulletBelowRow);
    s.bullets[k]->SetVisible(true);
  }
}

void Insets::ShowSupInfOtherMenu(int section, int slot) {
  InfMenuLabelObjects(section);
  ShowSupMenuUni(slot);
  form.panel.Sections(section).inset->SetVisible(true);
  if (section == 1) HideSlidePreview();
  ShowRoundShapeInfMenu(section);
}

void Insets::ShowFirstSupInfOtherFirstImage() {
  form.Label38.SetTop(form.Label38.Visible() ? FirstSlotTop : FirstSlotTop - SlotPitch);
  form.Label39.SetTop(form.Label38.Top() + SlotPitch);
  form.appearance.SlideShowPicturePosition();
  const double belowPreview = form.Picture16.Top() + form.Picture16.Height() + SlotBelowPreview;
  form.Label40.SetTop(form.Label40.Visible() ? belowPreview : belowPreview - SlotPitch);
  PlaceAfter(form.Label41, form.Label40, SlotPitch);
  // No row-1 text marks a slot of this inset as unfolded.
  form.Label42.SetCaption(QString());
  form.Picture11.SetVisible(true);
  form.Picture16.SetVisible(true);
}

void Insets::HideSlidePreview() {
  form.Picture16.SetVisible(false);
  form.appearance.StopSlideShowUnlessPreviewShown();
}

}  // namespace insets
