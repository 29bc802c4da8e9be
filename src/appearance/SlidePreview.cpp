// The slide previews: the one in section 1's inset, unfolded under its
// slot 2, and the one on the dialog's page 1.1. The slide show runs only
// while one of them is on the screen.

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"

namespace appearance {

namespace {
// The preview's gap below slot 2: tighter when no slot follows it.
constexpr double PreviewBelowLastSlot = 165;
constexpr double PreviewBelowSlot = 255;
}  // namespace

void Appearance::SlideShowPicturePosition() {
  const bool slotsFollow = form.Label40.Visible() || form.Label41.Visible();
  form.Picture16.SetTop(form.Label39.Top() + form.Label39.Height() +
                        (slotsFollow ? PreviewBelowSlot : PreviewBelowLastSlot));
  form.Picture16.SetLeft((form.Picture11.Width() - form.Picture16.Width()) / 2);
}

bool Appearance::SlidePreviewShown() const {
  if (form.Picture16.Visible()) return true;
  // The dialog's preview box is shown by the page builders and hidden with
  // the dialog's body; its own picture's flag never changes. A placement by
  // hand hides an open dialog only to bring it back at the drop: the dialog
  // is still open, and the show goes on through the placement.
  const dialog::Dialog& d = form.dialog;
  const bool dialogOpen = form.Picture6.Visible() || (ManualPlacementState == 1 && DialogOpenBehindPlacement());
  return d.SupMenuSection == 1 && d.SectionPage[1] == 1 && dialogOpen && form.Picture7.Visible() &&
         form.Picture12.Visible();
}

void Appearance::StopSlideShowUnlessPreviewShown() {
  if (SlidePreviewShown() || !SlideShowRunning()) return;
  StopSlideShow();
}

}  // namespace appearance
