// The slide show's transitions: every 10 ms tick clears both previews,
// paints the slide on display fitted into them and, with the fade, lays the
// preview's own back colour over it with a constant alpha. A load tick puts
// the slide read a cycle ago on display and reads the next file; the hold
// between two transitions is the other timer's interval.

#include <QRect>
#include <algorithm>

#include "appearance/Appearance.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"

namespace appearance {

namespace {

constexpr int FadeTop = 250;
constexpr double PreviewWidth = 3135;
constexpr double PreviewHeight = 2055;

QRect Whole(const forms::DrawingControl& box) { return QRect(QPoint(0, 0), box.Image().size()); }

// The fitted place of a picture of w x h twips in a preview: the box filled,
// the excess cut equally from both sides. Empty for a picture without area.
QRectF FittedPlace(double w, double h, double boxWidth, double boxHeight) {
  if (!(w > 0) || !(h > 0)) return {};
  if (static_cast<float>(PreviewHeight / PreviewWidth) > static_cast<float>(h / w)) {
    const double width = w * PreviewHeight / h;
    return {(boxWidth - width) / 2, 0, width, PreviewHeight};
  }
  const double height = h * PreviewWidth / w;
  return {0, (boxHeight - height) / 2, PreviewWidth, height};
}

}  // namespace

void Appearance::ModifyPictureTimer_Timer() {
  StopSlideShowUnlessPreviewShown();
  if (!form.ModifyPictureTimer.Enabled()) return;
  forms::PictureBox* previews[] = {&form.Picture17, &form.Picture16};
  const int s = SlideShowFadeStep;

  if (s == 0) {
    SlideShowFadeDelta = -10;
    for (forms::PictureBox* preview : previews) Skip([&] { preview->Cls(); });
    Skip([&] { form.Picture27.SetPicture(form.Picture10.Picture()); });
    // An exhausted listing names no file: the last slide read stays.
    if (!SlideShowFile.isEmpty()) {
      Skip([&] {
        const PictureTurns::Read reading(turns);
        form.Picture10.SetPicture(forms::LoadPicture(SlideShowFolder + SlideShowFile));
      });
      // The file after it is read meanwhile, so that its load tick finds it
      // decoded instead of holding the window up for the decoding.
      const qsizetype next = SlideShowListingIndex + 1;
      if (next < SlideShowListing.size()) forms::PreloadPicture(SlideShowFolder + SlideShowListing[next]);
    }
    SlideShowPicturePosition();
  }
  SlideShowBlendFunction = (255 - s) * 65536;
  SlideShowFadeStep = static_cast<quint8>(s - SlideShowFadeDelta);

  // The slide is scaled once per picture; a picture without area is not
  // painted at all.
  const QImage& slide = form.Picture27.Picture().Image();
  if (!slide.isNull() && slide.cacheKey() != SlideShowFittedKey) {
    SlideShowFittedKey = slide.cacheKey();
    SlideShowFittedPlace = FittedPlace(form.Picture27.Picture().Width(), form.Picture27.Picture().Height(),
                                       form.Picture17.ScaleWidth(), form.Picture17.ScaleHeight());
    // Only the part inside the box is kept, at the box's pixels: the cut
    // excess of a very long picture would otherwise be scaled as well.
    const QRectF box(0, 0, form.Picture17.ScaleWidth(), form.Picture17.ScaleHeight());
    const QRectF shown = SlideShowFittedPlace.intersected(box);
    SlideShowFitted = QImage();
    if (!shown.isEmpty()) {
      const double sx = slide.width() / SlideShowFittedPlace.width();
      const double sy = slide.height() / SlideShowFittedPlace.height();
      const QRect source = QRectF((shown.x() - SlideShowFittedPlace.x()) * sx,
                                  (shown.y() - SlideShowFittedPlace.y()) * sy, shown.width() * sx, shown.height() * sy)
                               .toAlignedRect()
                               .intersected(slide.rect());
      // A slide shown whole is scaled from its own pixels, not from a copy
      // of them: a photograph's pixels are held once.
      const QImage part = source == slide.rect() ? slide : slide.copy(source);
      SlideShowFitted =
          part.scaled(std::max(1, forms::ToPixels(shown.width())), std::max(1, forms::ToPixels(shown.height())),
                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      SlideShowFittedPlace = shown;
    }
  }
  for (forms::PictureBox* preview : previews) {
    Skip([&] { preview->Cls(); });
    if (slide.isNull() || SlideShowFitted.isNull()) continue;
    Skip([&] {
      preview->PaintPicture(SlideShowFitted, SlideShowFittedPlace.x(), SlideShowFittedPlace.y(),
                            SlideShowFittedPlace.width(), SlideShowFittedPlace.height());
    });
  }
  if (SlideShowTransition == 1) {
    const int alpha = (SlideShowBlendFunction >> 16) & 0xFF;
    const std::pair<forms::PictureBox*, forms::PictureBox*> covers[] = {{&form.Picture16, &form.Picture26},
                                                                        {&form.Picture17, &form.Picture25}};
    for (const auto& [preview, cover] : covers) {
      // A cover never drawn on has no surface yet: its back colour makes it.
      if (cover->Image().isNull()) Skip([&, c = cover] { c->Cls(); });
      Skip([&, p = preview, c = cover] { forms::AlphaBlend(*p, Whole(*p), *c, Whole(*c), alpha); });
    }
  }
  if (SlideShowFadeStep == FadeTop) {
    form.ModifyPictureTimer.SetEnabled(false);
    form.SlideShowTimer.SetEnabled(true);
    SlideShowFadeDelta = +10;
  }
}

void Appearance::SlideShowTimer_Timer() {
  StopSlideShowUnlessPreviewShown();
  if (!form.SlideShowTimer.Enabled()) return;
  NextPicture();
}

void Appearance::NextPicture() {
  SlideShowPicturePosition();
  // Once the listing is exhausted the name stays empty: the show does not
  // wrap to the first file.
  ++SlideShowListingIndex;
  SlideShowFile = SlideShowListingIndex < SlideShowListing.size() ? SlideShowListing[SlideShowListingIndex] : QString();
  form.ModifyPictureTimer.SetEnabled(true);
  form.SlideShowTimer.SetEnabled(false);
}

}  // namespace appearance
