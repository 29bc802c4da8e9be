#include "appearance/Appearance.h"

#include <utility>

#include "dialog/DialogCalls.h"
#include "dialog/PageHandlers.h"
#include "mainwindow/Form1.h"

namespace appearance {

Appearance::Appearance(Form1& owner) : form(owner) { form.Picture39.SetPicture(forms::LoadPixels(WallpaperPath)); }

void Appearance::PaintWallpaper() {
  form.Cls();
  form.PaintPicture(form.Picture39.Picture().Image(), 0, 0, form.ScaleWidth(), form.ScaleHeight());
  // Once stretched over the window the built-in wallpaper's pixels are not
  // needed until it is painted again.
  forms::ReleasePixels(form.Picture39.Picture());
  wallpaperDrawing_ = form.DrawingCount();
}

void Appearance::InTurn(const QString& item, PictureTurns::Road road) {
  // The road runs with the double-click mark it came with, and only with it
  // (a hover meanwhile clears the mark, and a double click on another item
  // meanwhile sets it), and with the place of the press it came with.
  const bool marked = form.AnimationPassCounter == 2;
  const QPoint press = form.LastPress();
  turns.Take(item, [this, marked, press, road = std::move(road)] {
    if (marked)
      form.AnimationPassCounter = 2;
    else if (form.AnimationPassCounter == 2)
      form.AnimationPassCounter = 0;
    roadPress_ = press;
    road();
  });
}

void Appearance::RegisterInTurn(const QString& name, PictureTurns::Road road) {
  dialog::Handlers(form).Register(name, [this, name, road = std::move(road)] { InTurn(name, road); });
}

void Appearance::Form_Resize() {
  // The built-in wallpaper always covers the whole window while it is the
  // background.
  if (WallpaperRemoved || BackgroundPictureLoaded) return;
  // A window that was only moved, or shown at the size it had, still holds
  // the wallpaper as it was painted: stretching it again draws the same.
  if (form.DrawingCount() == wallpaperDrawing_) return;
  PaintWallpaper();
}

}  // namespace appearance
