// Prints how long a real-sized Windows metafile takes to become the
// window's background stretched over 1600 x 900, its decoding included (the
// file read at its own size, then drawn again at the window's), next to the
// libraries' own converters drawing the same file at the same size:
// wmf2gd for the WMF, emf2svg-conv followed by rsvg-convert for the EMF.
// The files: a drawing of 300 rectangles as a placeable WMF and as an EMF,
// and an EMF that holds a 1600 x 1200 photograph. Then a slide show of
// those metafiles next to one of JPEGs, both run at the timers' own rhythm:
// the load ticks (the next slide comes on display) and the fade steps. Then
// the program's memory over many metafiles shown and broken ones refused.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtPlugin>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

#include "BenchApp.h"
#include "MetafileFiles.h"
#include "ScriptedPlatform.h"
#include "SlideShowMeasures.h"
#include "appearance/Appearance.h"
#include "forms/Error.h"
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

  // The slide shows: a folder of six JPEG photographs, one of the three
  // metafiles twice over; a transition to each.
  QTemporaryDir jpegs, metafiles;
  for (int k = 0; k < 6; ++k) Photo(1600, 1200).save(jpegs.filePath(QStringLiteral("p%1.jpg").arg(k)), "JPEG", 90);
  for (const char* round : {"1-", "2-"})
    for (const File& file : files)
      QFile::copy(file.path, metafiles.filePath(QLatin1String(round) + QFileInfo(file.path).fileName()));
  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  if (!bench::ShowPreview(form)) {
    std::printf("the dialog's preview is not shown\n");
    return 1;
  }
  std::printf("slide show at the timers' rhythm, %d transitions:\n", 6);
  for (const auto& [what, shown, first] : {std::tuple{"JPEG photographs", jpegs.path(), QStringLiteral("p0.jpg")},
                                           std::tuple{"metafiles", metafiles.path(), QStringLiteral("1-busy.emf")}}) {
    // A show over the folder of the file chosen, from its first file.
    services.fileDialog.Answer(shown + QLatin1Char('/') + first);
    form.AnimationPassCounter = 2;
    form.appearance.SlideShowOpenPicture();
    bench::ShowTicks ticks = bench::RunShow(form, 6);
    form.Label51.Click();  // stopped
    // The very first step allocates the previews' surfaces; the first load
    // tick reads its file itself, every later one finds its file read
    // meanwhile.
    ticks.steps.erase(ticks.steps.begin());
    std::printf("  %s\n    first load tick: clock %.3f ms, processor %.3f ms\n", what, ticks.loads.front(),
                ticks.loadsCpu.front());
    ticks.loads.erase(ticks.loads.begin());
    ticks.loadsCpu.erase(ticks.loadsCpu.begin());
    bench::PrintCosts("    later load ticks, clock", ticks.loads);
    bench::PrintCosts("    later load ticks, processor", ticks.loadsCpu);
    bench::PrintCosts("    fade step, clock", ticks.steps);
  }

  // Memory: 50 rounds of the three metafiles shown stretched and three
  // broken ones refused.
  const QString broken[] = {Save(dir, QStringLiteral("cut.emf"), support::metafiles::BusyEmf(300).left(4000)),
                            Save(dir, QStringLiteral("cut.wmf"), support::metafiles::BusyWmf(300).left(4000)),
                            Save(dir, QStringLiteral("side.emf"), support::metafiles::EmfOfSide(100000))};
  const long before = bench::ResidentKilobytes();
  int refused = 0;
  for (int round = 1; round <= 50; ++round) {
    for (const File& file : files) (void)forms::LoadPicture(file.path).DrawnAt(Window);
    for (const QString& path : broken) {
      try {
        (void)forms::LoadPicture(path).DrawnAt(Window);
      } catch (const forms::Error&) {
        ++refused;
      }
    }
    if (round == 1 || round % 10 == 0) std::printf("  round %2d: resident %ld KB\n", round, bench::ResidentKilobytes());
  }
  std::printf("memory over 150 metafiles shown and %d refused: %ld KB before, %ld KB after\n", refused, before,
              bench::ResidentKilobytes());
  return 0;
}
