#include "appearance/Appearance.h"

#include "mainwindow/Form1.h"

namespace appearance {

Appearance::Appearance(Form1& owner) : form(owner) {
  form.Picture39.SetPicture(forms::LoadPicture(QStringLiteral(":/assets/wallpaper.png")));
}

void Appearance::PaintWallpaper() {
  form.Cls();
  form.PaintPicture(form.Picture39.Picture().Image(), 0, 0, form.ScaleWidth(), form.ScaleHeight());
}

void Appearance::Form_Resize() {
  // The built-in wallpaper always covers the whole window while it is the
  // background.
  if (!WallpaperRemoved && !BackgroundPictureLoaded) PaintWallpaper();
}

}  // namespace appearance
