// Not built yet: the slide show's choice of its picture folder.

#include "mainwindow/Form1.h"

namespace appearance {

void Appearance::SlideShowOpenPicture() {}

}  // namespace appearance
