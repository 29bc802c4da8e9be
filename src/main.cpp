// Composition root: the real platform, the main window, the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QtPlugin>
#include <cstdio>

#include "forms/Font.h"
#include "forms/Picture.h"
#include "mainwindow/Form1.h"
#include "platform/qt/SystemPlatform.h"
#include "platform/qt/decoders/PictureDecoding.h"
#include "shell/Shell.h"

namespace {

// LADOVIR_SCREENSHOT=<file>: once the window is on the screen, save a picture
// of it there and end the work as the user would (used by the smoke test).
void ScreenshotWhenShown(Form1& form, const QString& path) {
  QTimer::singleShot(500, [&form, path] {
    const bool saved = form.Widget()->grab().save(path, "PNG");
    std::printf("%s %s\n", saved ? "screenshot" : "no screenshot", qPrintable(path));
    std::fflush(stdout);
    form.shell.EndWork();
  });
}

// LADOVIR_WHEN_SHOWN=print: once the window has first been painted, print
// "shown"; =end: then also end the work as the user would. Used by the
// start-up and rest benchmarks.
class FirstPaint : public QObject {
 public:
  FirstPaint(Form1& form, bool end) : form_(form), end_(end) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint that shows the window has ended.
      QTimer::singleShot(0, [this] {
        std::printf("shown\n");
        std::fflush(stdout);
        if (end_) form_.shell.EndWork();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Form1& form_;
  bool end_;
  bool seen_ = false;
};

}  // namespace

// Windows metafiles are read as pictures, wherever a picture is read.
Q_IMPORT_PLUGIN(MetafilePictures)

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

  // No picture file holds the window up: each is read in a decoder of its
  // own, within a time.
  forms::SetPictureReader(platform::ReadPictureApart);
  platform::KeepPictureDecoderReady();
  platform::SystemPlatform services;
  Form1 form(services.Get());
  const QString whenShown = qEnvironmentVariable("LADOVIR_WHEN_SHOWN");
  FirstPaint firstPaint(form, whenShown == QStringLiteral("end"));
  if (!whenShown.isEmpty()) app.installEventFilter(&firstPaint);
  services.hotKeys.Watch(form.Widget());
  services.fileDialog.SetParent(form.Widget());
  services.messageBox.SetParent(form.Widget());
  form.RunLoad();
  if (form.shell.InstanceRefused) return 0;

  const QString screenshot = qEnvironmentVariable("LADOVIR_SCREENSHOT");
  if (!screenshot.isEmpty()) ScreenshotWhenShown(form, screenshot);
  return app.exec();
}
