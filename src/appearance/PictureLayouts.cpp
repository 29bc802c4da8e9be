// How the background picture is painted on the window: stretched, tiled,
// centred, or placed by hand by dragging it with the mouse while the rest
// of the interface stands aside.

#include <cmath>

#include "appearance/Appearance.h"
#include "dialog/DialogCalls.h"
#include "forms/DragManager.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace appearance {

namespace {

qint32 WholeTwips(double value) { return static_cast<qint32>(std::lround(value)); }

}  // namespace

void Appearance::SetFormBackground(forms::DrawingControl& Frm, forms::DrawingControl& PBox, qint32 Meth) {
  if (Meth != 0) return;
  Frm.Cls();
  const qint32 right = WholeTwips(Frm.ScaleWidth());
  const qint32 bottom = WholeTwips(Frm.ScaleHeight());
  const qint32 stepX = WholeTwips(PBox.ScaleWidth());
  const qint32 stepY = WholeTwips(PBox.ScaleHeight());
  // A picture with no extent would never leave its first tile.
  if (stepX <= 0 || stepY <= 0) return;
  const QImage& picture = PBox.Picture().Image();
  for (qint32 x = 0; x <= right; x += stepX)
    for (qint32 y = 0; y <= bottom; y += stepY) Frm.PaintPicture(picture, x, y, stepX, stepY);
}

void Appearance::PaintLayout(int layout) {
  forms::PictureBox& picture = form.Picture9;
  const QImage& image = picture.Picture().Image();
  switch (layout) {
    case 1: {
      // A picture drawn from vectors is drawn at the window's size, not
      // blown up from its own.
      const QSize window(forms::ToPixels(form.ScaleWidth()), forms::ToPixels(form.ScaleHeight()));
      form.PaintPicture(picture.Picture().DrawnAt(window), 0, 0, form.ScaleWidth(), form.ScaleHeight());
      break;
    }
    case 2: SetFormBackground(form, picture, 0); break;
    case 3:
      form.PaintPicture(image, (form.Width() - picture.Width()) / 2, (form.Height() - picture.Height()) / 2,
                        picture.Width(), picture.Height());
      break;
    case 4:
      ManualPlacementState = 1;
      HideShowElements();
      picture.SetVisible(true);
      break;
    default: break;
  }
}

// An open dialog is wider than its folded strip, shown or set aside.
bool Appearance::DialogOpenBehindPlacement() const { return form.Picture6.Width() > 60; }

void Appearance::HideShowElements() {
  const bool placing = ManualPlacementState == 1;
  const bool dialogOpen = DialogOpenBehindPlacement();
  if (placing) {
    form.Picture1.SetVisible(false);
    form.Label19.SetVisible(false);
    form.Shape1.SetVisible(false);
    if (dialogOpen) form.Picture6.SetVisible(false);
  } else {
    form.Picture1.SetVisible(true);
    form.reading.TextPosition();
    if (dialogOpen) form.Picture6.SetVisible(true);
  }
  form.Picture9.SetVisible(false);
}

void Appearance::MovePicture() {
  forms::PictureBox& picture = form.Picture9;
  form.PaintPicture(picture.Picture().Image(), picture.Left(), picture.Top(), picture.Width(), picture.Height());
  ManualPlacementState = 0;
  HideShowElements();
}

void Appearance::SecondPressOnPlacement() {
  forms::PictureBox& picture = form.Picture9;
  if (ManualPlacementState == 1 && &form.ControlAt(roadPress_) == &picture)
    form.Drags().DropInPlace(picture, roadPress_);
}

void Appearance::Picture9_MouseMove(float X, float Y) {
  dialog::LabelMouseMove(form);
  PictureGrabX = WholeTwips(X);
  PictureGrabY = WholeTwips(Y);
}

void Appearance::Picture9_DragDrop(float X, float Y) {
  form.shell.LogAction(QStringLiteral("PICTURE9"), false, QStringLiteral("DRAG_DROP"));
  forms::PictureBox& picture = form.Picture9;
  picture.SetLeft(picture.Left() - PictureGrabX + X);
  picture.SetTop(picture.Top() - PictureGrabY + Y);
  MovePicture();
  form.panel.FrameDragOverFalse();
}

void Appearance::PlacementDroppedOnForm(float X, float Y) {
  form.Picture9.SetLeft(X - PictureGrabX);
  form.Picture9.SetTop(Y - PictureGrabY);
  MovePicture();
}

void Appearance::WirePicture9() {
  form.Picture9.MouseMove = [this](int, int, float X, float Y) { Picture9_MouseMove(X, Y); };
  form.Picture9.DragDrop = [this](forms::Control&, float X, float Y) { Picture9_DragDrop(X, Y); };
}

}  // namespace appearance
