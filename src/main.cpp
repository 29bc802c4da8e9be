// Composition root: the real platform, the main window, the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>

#include "forms/Font.h"
#include "mainwindow/Form1.h"
#include "platform/qt/SystemPlatform.h"

namespace {

// LADOVIR_SCREENSHOT=<file>: once the window is on the screen, save a picture
// of it there and end the work as the user would (used by the smoke test).
void ScreenshotWhenShown(Form1& form, const QString& path) {
  QTimer::singleShot(500, [&form, path] {
    const bool saved = form.Widget()->grab().save(path, "PNG");
    std::printf("%s %s\n", saved ? "screenshot" : "no screenshot", qPrintable(path));
    std::fflush(stdout);
    form.shell.OpenMenu1211SMN1();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("ladovir"));
  // The interface is Russian: the standard dialogs (files, colours, fonts)
  // speak Russian too.
  QTranslator dialogTexts;
  if (dialogTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&dialogTexts);
  const QStringList missing = forms::InstallFontSubstitutes();
  if (!missing.isEmpty())
    std::fprintf(stderr, "ladovir: fonts missing, layout may differ: %s\n",
                 qPrintable(missing.join(QStringLiteral(", "))));

  platform::SystemPlatform services;
  Form1 form(services.Get());
  services.hotKeys.Watch(form.Widget());
  services.fileDialog.SetParent(form.Widget());
  form.RunLoad();
  if (form.shell.InstanceRefused) return 0;

  const QString screenshot = qEnvironmentVariable("LADOVIR_SCREENSHOT");
  if (!screenshot.isEmpty()) ScreenshotWhenShown(form, screenshot);
  return app.exec();
}
