// Composition root: the real platform, the main window, the event loop.

#include <QApplication>

#include "forms/DoEvents.h"
#include "forms/Font.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("ladovir"));
  forms::InstallFontSubstitutes();
  return 0;
}
