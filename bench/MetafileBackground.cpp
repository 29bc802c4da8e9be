// Prints how long a real-sized Windows metafile takes to become the
// window's background stretched over 1600 x 900, its decoding included (the
// file read at its own size, then drawn again at the window's), next to the
// libraries' own converters drawing the same file at the same size:
// wmf2gd for the WMF, emf2svg-conv followed by rsvg-convert for the EMF.
// The files: a drawing of 300 rectangles as a placeable WMF and as an EMF,
// and an EMF that holds a 1600 x 1200 photograph. Then a slide show of
// metafiles next to one of JPEGs: the load tick of each, its preview
// scaling included.

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtPlugin>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchApp.h"
#include "MetafileFiles.h"
#include "ScriptedPlatform.h"
#include "forms/Picture.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"

Q_IMPORT_PLUGIN(MetafilePictures)

namespace {

constexpr int Rounds = 11;
const QSize Window(1600, 900);

double MedianMs(const std::function<void()>& run) {
  std::vector<double> times;
  for (int round = 0; round < Rounds; ++round) {
    QElapsedTimer clock;
    clock.start();
    run();
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start();
  return process.waitForFinished(60000) && process.exitCode() == 0;
}

QString Save(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder + QLatin1Char('/') + name);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(bytes);
  return file.fileName();
}

QImage Photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, Qt::darkBlue);
  gradient.setColorAt(0.5, Qt::yellow);
  gradient.setColorAt(1, Qt::darkGreen);
  painter.fillRect(image.rect(), gradient);
  for (int x = 0; x < width; x += 40) painter.drawLine(x, 0, width - x, height);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  QTemporaryDir folder;
  const QString dir = folder.path();
  const QString w = QString::number(Window.width()), h = QString::number(Window.height());
  struct File {
    const char* what;
    QString path;
    std::function<bool()> converter;
  };
  const QString busyWmf = Save(dir, QStringLiteral("busy.wmf"), support::metafiles::BusyWmf(300));
  const QString busyEmf = Save(dir, QStringLiteral("busy.emf"), support::metafiles::BusyEmf(300));
  const QString photoEmf = Save(dir, QStringLiteral("photo.emf"), support::metafiles::PhotoEmf(Photo(1600, 1200)));
  const QString svg = dir + QStringLiteral("/out.svg"), png = dir + QStringLiteral("/out.png");
  const auto emfConverters = [&](const QString& path) {
    return [&, path] {
      return Run(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), path, QStringLiteral("-o"), svg}) &&
             Run(QStringLiteral("rsvg-convert"),
                 {QStringLiteral("-w"), w, QStringLiteral("-h"), h, svg, QStringLiteral("-o"), png});
    };
  };
  const File files[] = {
      {"WMF, 300 rectangles", busyWmf,
       [&] {
         return Run(QStringLiteral("wmf2gd"), {QStringLiteral("--maxsize"), QStringLiteral("--maxwidth=") + w,
                                               QStringLiteral("--maxheight=") + h, QStringLiteral("-o"), png, busyWmf});
       }},
      {"EMF, 300 rectangles", busyEmf, emfConverters(busyEmf)},
      {"EMF, 1600 x 1200 photo", photoEmf, emfConverters(photoEmf)},
  };
  std::printf("metafile as the stretched background at %d x %d, median of %d:\n", Window.width(), Window.height(),
              Rounds);
  for (const File& file : files) {
    bool shown = true;
    const double ours = MedianMs([&] {
      const forms::Picture picture = forms::LoadPicture(file.path);
      shown = shown && !picture.DrawnAt(Window).isNull();
    });
    // Its first part: the file read at its own size; the rest draws it at
    // the window's.
    const double load = MedianMs([&] { (void)forms::LoadPicture(file.path); });
    bool converted = true;
    const double theirs = MedianMs([&] { converted = converted && file.converter(); });
    std::printf("  %-24s ours %7.1f ms%s (read %.1f), converters %7.1f ms%s, ratio %.2f\n", file.what, ours,
                shown ? "" : " (FAILED)", load, theirs, converted ? "" : " (FAILED)", ours / theirs);
  }

  // A slide show's load tick: the file read and fitted into the preview.
  const auto slides = [&](const QString& path) {
    return MedianMs([&] {
      const QImage image = forms::LoadPicture(path).Image();
      const QImage fitted = image.scaled(209, 137, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
      if (fitted.isNull()) std::printf("(no picture)\n");
    });
  };
  const QString jpeg = dir + QStringLiteral("/photo.jpg");
  Photo(1600, 1200).save(jpeg, "JPEG", 90);
  const double jpegTick = slides(jpeg);
  std::printf("slide show load tick, median of %d:\n  JPEG 1600 x 1200 %7.1f ms\n", Rounds, jpegTick);
  for (const File& file : files) {
    const double tick = slides(file.path);
    std::printf("  %-24s %7.1f ms, ratio to the JPEG %.2f\n", file.what, tick, tick / jpegTick);
  }
  return 0;
}
