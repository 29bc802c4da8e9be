// The one main of every test executable: a QApplication on the offscreen
// platform with pinned DPI, locale and fonts, no animation pacing, a
// private temporary folder per test, and Qt's own settings kept in a
// temporary folder of the process rather than in the home folder, and so
// are the caches of the libraries under it and the session's runtime folder.

#include <gmock/gmock.h>
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "TestFolders.h"
#include "forms/DoEvents.h"
#include "forms/Font.h"
#include "platform/qt/ModalWindows.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_SCALE_FACTOR", "1");
  qputenv("LC_ALL", "C.UTF-8");
  QLocale::setDefault(QLocale::c());
  support::KeepCachesOutOfHome();
  support::KeepRuntimeFilesOutOfTheSession();
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("ladovir-tests"));
  platform::ModalWindows::Watch();

  const QStringList missing = forms::InstallFontSubstitutes();
  if (!missing.isEmpty()) {
    std::fprintf(stderr, "Missing fonts: %s (install fonts-liberation)\n",
                 qPrintable(missing.join(QStringLiteral(", "))));
    return 2;
  }
  forms::Pacing::SetMinimumPassPeriod(std::chrono::microseconds{0});

  testing::InitGoogleMock(&argc, argv);
  support::InstallTestFolders();
  return RUN_ALL_TESTS();
}
