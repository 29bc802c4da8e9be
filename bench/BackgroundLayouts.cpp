// Prints how long a 6000 x 4000 JPEG takes to paint as the window's
// background at 1600 x 900: stretched, tiled, centred, and a placement by
// hand (the window painted while the picture is dragged, then the drop);
// then a repaint of the window after it, and the peak memory, which shows
// whether the picture is held once. Before the picture, how long the
// window repaints with the built-in wallpaper. Given a folder, it also saves
// there a screenshot of the window in each layout; given a width and a
// height, the photograph is of that size (12000 9000: a phone's 108
// megapixels); "apart" after them: it is read in the picture decoder, as
// the program reads it.
//
//   BackgroundLayouts [folder|-] [width height [apart]]

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "AppearanceProbe.h"
#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "forms/Picture.h"
#include "mainwindow/Form1.h"
#include "platform/qt/decoders/PictureDecoding.h"

namespace {

// The peak and the current resident size of this process, in MiB.
double StatusMiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').front().toDouble() / 1024;
  return 0;
}

QString ScreenshotFolder;

void Measure(const char* what, Form1& form, const std::function<void()>& paint) {
  std::vector<double> paints, repaints;
  for (int round = 0; round < 15; ++round) {
    QElapsedTimer clock;
    clock.start();
    paint();
    paints.push_back(clock.nsecsElapsed() / 1e6);
    clock.restart();
    form.Widget()->repaint();
    repaints.push_back(clock.nsecsElapsed() / 1e6);
    forms::DoEvents();
  }
  if (!ScreenshotFolder.isEmpty())
    form.Widget()->grab().save(ScreenshotFolder + QLatin1Char('/') + QString::fromLatin1(what) +
                               QStringLiteral(".png"));
  std::sort(paints.begin(), paints.end());
  std::sort(repaints.begin(), repaints.end());
  std::printf("%-26s paint median %6.2f ms, worst %6.2f ms; repaint median %5.2f ms, worst %5.2f ms\n", what,
              paints[paints.size() / 2], paints.back(), repaints[repaints.size() / 2], repaints.back());
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  if (argc > 1 && qstrcmp(argv[1], "-") != 0) ScreenshotFolder = QString::fromLocal8Bit(argv[1]);
  const int width = argc > 3 ? std::max(1, std::atoi(argv[2])) : 6000;
  const int height = argc > 3 ? std::max(1, std::atoi(argv[3])) : 4000;
  if (argc > 4 && qstrcmp(argv[4], "apart") == 0) {
    platform::KeepPictureDecoderReady();
    forms::SetPictureReader(platform::ReadPictureApart);
  }
  QTemporaryDir folder;
  const QString photo = folder.path() + QStringLiteral("/photo.jpg");
  {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1, Qt::darkGreen);
    painter.fillRect(image.rect(), gradient);
    for (int x = 0; x < width; x += width / 24) painter.drawLine(x, 0, width - x, height);
    painter.end();
    image.save(photo, "JPG", 90);
  }

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  form.Widget()->showNormal();
  form.Widget()->resize(1600, 900);
  forms::DoEvents();
  // The built-in wallpaper stretched over the window, before any picture.
  Measure("the wallpaper", form, [] {});
  const double before = StatusMiB("VmRSS:");

  services.fileDialog.Answer(photo);
  QElapsedTimer clock;
  clock.start();
  form.dialog.handlers.Run(QStringLiteral("OpenMenu1107FMN1"));
  std::printf("window %.0f x %.0f twips; loading and the first stretch: %.1f ms\n", form.ScaleWidth(),
              form.ScaleHeight(), clock.nsecsElapsed() / 1e6);

  Measure("stretched", form, [&] { form.dialog.handlers.Run(QStringLiteral("OpenMenu1107FMN1")); });
  Measure("tiled", form, [&] { form.dialog.handlers.Run(QStringLiteral("OpenMenu1108FMN1")); });
  Measure("centred", form, [&] { form.dialog.handlers.Run(QStringLiteral("OpenMenu1109FMN1")); });
  int step = 0;
  Measure("placed by hand", form, [&] {
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1110FMN1"));
    // The window as it shows while the picture is dragged.
    form.Widget()->repaint();
    AppearanceProbe::SetPictureGrab(form.appearance, 45000, 30000);
    form.appearance.PlacementDroppedOnForm(static_cast<float>(6000 + 300 * step),
                                           static_cast<float>(4000 + 150 * step));
    ++step;
  });
  std::printf("resident before the picture %.1f MiB, after %.1f MiB, peak %.1f MiB (one decoded copy: %.1f MiB)\n",
              before, StatusMiB("VmRSS:"), StatusMiB("VmHWM:"), 4.0 * width * height / (1024 * 1024));
  return 0;
}
