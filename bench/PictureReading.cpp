// Prints what a picture chosen as the stretched background costs the user,
// from the file dialog's answer to the window repainted with it, read in
// the program's own process and read apart in the picture decoder, the two
// alternated: a 32 x 32 PNG, a 1920 x 1080 JPEG and a 12-megapixel JPEG,
// made here of gradients and noise so that the JPEGs are as dense as
// photographs, and the same 12-megapixel JPEG tagged to be shown turned a
// quarter clockwise, as a phone stores a photograph taken upright. The
// window is a real one, on an X server of the bench's own. Between two
// pictures the window goes on for a while, as it does while a user picks
// the next file.
//
//   PictureReading [rounds]
//
// One line a picture: "<picture> here <median ms> apart <median ms>".

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtPlugin>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchApp.h"
#include "BenchWindow.h"
#include "OpenDialog.h"
#include "OrientedJpeg.h"
#include "OwnXServer.h"
#include "ScriptedPlatform.h"
#include "forms/DoEvents.h"
#include "forms/Picture.h"
#include "mainwindow/Form1.h"
#include "platform/qt/decoders/PictureDecoding.h"

Q_IMPORT_PLUGIN(MetafilePictures)

namespace {

// A photograph's kind of picture: a gradient under noise.
QImage Photo(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, size.width(), size.height());
  gradient.setColorAt(0, Qt::darkBlue);
  gradient.setColorAt(0.5, Qt::yellow);
  gradient.setColorAt(1, Qt::darkGreen);
  painter.fillRect(image.rect(), gradient);
  painter.end();
  QRandomGenerator noise(56);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int d = static_cast<int>(noise.bounded(48)) - 24;
      const QRgb p = line[x];
      line[x] =
          qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255), std::clamp(qBlue(p) + d, 0, 255));
    }
  }
  return image;
}

// The window going on for `ms` milliseconds.
void Pause(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    forms::DoEvents();
    QThread::msleep(5);
  }
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const support::OwnXServer server({.screen = QSize(1600, 900)});
  if (server.Display().isEmpty()) {
    std::fprintf(stderr, "no Xvfb: %s\n", qPrintable(server.Error()));
    return 1;
  }
  qputenv("DISPLAY", server.Display().toLatin1());
  qputenv("QT_QPA_PLATFORM", "xcb");
  BenchApp app(argc, argv);
  QTemporaryDir folder;
  struct Chosen {
    const char* name;
    QString path;
    QSize size;
    std::vector<double> here, apart;
  };
  std::vector<Chosen> pictures;
  pictures.push_back({"png-32x32", folder.filePath(QStringLiteral("small.png")), {32, 32}, {}, {}});
  pictures.push_back({"jpeg-1920x1080", folder.filePath(QStringLiteral("screen.jpg")), {1920, 1080}, {}, {}});
  pictures.push_back({"jpeg-4000x3000", folder.filePath(QStringLiteral("photo.jpg")), {4000, 3000}, {}, {}});
  pictures.push_back({"jpeg-4000x3000-turned", folder.filePath(QStringLiteral("turned.jpg")), {3000, 4000}, {}, {}});
  if (!Photo(pictures[0].size).save(pictures[0].path, "PNG") ||
      !Photo(pictures[1].size).save(pictures[1].path, "JPEG", 90) ||
      !Photo(pictures[2].size).save(pictures[2].path, "JPEG", 90) ||
      !support::WriteWithOrientation(pictures[2].path, pictures[3].path, 6)) {
    std::fprintf(stderr, "the pictures could not be made\n");
    return 1;
  }

  // As the program does at its start.
  platform::KeepPictureDecoderReady();
  BenchWindow window(app);
  Form1& form = window.form;
  Pause(500);

  // "Растянуть на весь экран", answered with the picture, until the window
  // is repainted: milliseconds, or a negative number when it was refused.
  const auto chooseBackground = [&](const Chosen& picture) {
    support::OpenDialogOn(form, 1, 1);
    // The item asks for a file again, as it does once the window is shown.
    form.AnimationPassCounter = 2;
    form.Picture9.SetPicture(forms::Picture());
    window.services.fileDialog.Answer(picture.path);
    QElapsedTimer clock;
    clock.start();
    form.Label7.Click();
    form.Widget()->repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    return form.Picture9.Picture().Image().size() == picture.size ? ms : -1.0;
  };
  for (int round = 0; round < rounds; ++round) {
    for (Chosen& picture : pictures) {
      for (const bool apart : {false, true}) {
        forms::SetPictureReader(apart ? static_cast<forms::PictureReader>(platform::ReadPictureApart) : nullptr);
        const double ms = chooseBackground(picture);
        if (ms < 0) {
          std::fprintf(stderr, "%s was refused\n", picture.name);
          return 1;
        }
        (apart ? picture.apart : picture.here).push_back(ms);
        Pause(400);
      }
    }
  }
  for (const Chosen& picture : pictures)
    std::printf("%s here %.1f apart %.1f\n", picture.name, Median(picture.here), Median(picture.apart));
  return 0;
}
