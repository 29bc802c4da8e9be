#include "appearance/Appearance.h"

#include "mainwindow/Form1.h"

namespace appearance {

Appearance::Appearance(Form1& form) : form(form) {}

void Appearance::PaintWallpaper() {}

}  // namespace appearance
