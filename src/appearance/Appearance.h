#pragma once
// Colours, fonts and hover options of the panel, insets, dialog and reading
// text; the window background and the slide show.

#include <QString>
#include <QtGlobal>

#include "forms/Colour.h"

class Form1;

namespace appearance {

// The built-in wallpaper, among the program's own pictures.
inline const QString WallpaperPath = QStringLiteral(":/assets/wallpaper.png");

class Appearance {
 public:
  explicit Appearance(Form1& form);

  int BackgroundMode = 1;
  int BackgroundModeChoice = 1;
  int SlideShowTransition = 1;
  bool WallpaperRemoved = false;
  bool BackgroundPictureLoaded = false;

  // Paints the built-in wallpaper stretched over the window.
  void PaintWallpaper();
  // The window changed its size.
  void Form_Resize();
  // Asks for a picture whose folder becomes the slide show's source, and
  // starts the show with it.
  void SlideShowOpenPicture();
  // Registers by name the page handlers of section 1 that are not built
  // yet, each doing nothing.
  void RegisterPendingPageHandlers();

 private:
  Form1& form;
  // The window's drawing count when the wallpaper was last painted.
  quint64 wallpaperDrawing_ = 0;
};

}  // namespace appearance
