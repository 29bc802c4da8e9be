#pragma once
// Colours, fonts and hover options of the panel, insets, dialog and reading
// text; the window background and the slide show.

#include "forms/Colour.h"

class Form1;

namespace appearance {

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
  // Places the inset's slide preview Picture16 under section 1's slot 2,
  // centred in the inset.
  void SlideShowPicturePosition();
  // A slide preview is on the screen: the inset's, or the dialog's while it
  // shows page 1.1.
  bool SlidePreviewShown() const;
  // The slide show's timers stop when no preview is left to show it.
  void StopSlideShowUnlessPreviewShown();
  // Registers by name the page handlers of section 1 that are not built
  // yet, each doing nothing.
  void RegisterPendingPageHandlers();

 private:
  Form1& form;
};

}  // namespace appearance
