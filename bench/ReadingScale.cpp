// Prints what a very large text costs: the time to open a 200 MB text (its
// size comes from the file's length, nothing is read ahead), the peak memory
// while reading through a part of it, and the cost of one tick at the
// largest window of 5000 characters, with the layout and paint it causes
// (bench/ReadingTick measures the tick in the running event loop).

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace {

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir root;
  QApplication app(argc, argv);
  const QString path = QStringLiteral("/tmp/ladovir-reading-scale.txt");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    QByteArray block;
    const QByteArray line = QStringLiteral("Мальчик долго читал книгу, и вечер тянулся медленно.\r\n").toUtf8();
    while (block.size() < 1 << 20) block += line;
    for (int i = 0; i < 200; ++i) file.write(block);
  }
  support::ScriptedPlatform services;
  services.dataPlace.root = root.path();
  Form1 form(services.Get());
  form.RunLoad();
  const long before = PeakKilobytes();

  QElapsedTimer clock;
  services.fileDialog.Answer(path);
  clock.start();
  form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));
  const double openMs = clock.nsecsElapsed() / 1e6;
  std::printf("open 200 MB text: %.3f ms, size text \"%s\", open %d\n", openMs,
              form.reading.TextLength.AsText().toUtf8().constData(), form.reading.TextOpen);

  form.HScroll1.SetMin(10);
  form.HScroll1.SetMax(5000);
  form.HScroll1.SetValue(5000);
  form.reading.ChangeReadNumericData();
  const int ticks = 4000;  // some 20 million characters
  double worst = 0;
  clock.start();
  for (int i = 0; i < ticks; ++i) {
    QElapsedTimer one;
    one.start();
    form.ReadTimer.Tick();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    worst = std::max(worst, one.nsecsElapsed() / 1e6);
  }
  const double mean = clock.nsecsElapsed() / 1e6 / ticks;
  std::printf(
      "tick at 5000 characters with its paint: mean %.3f ms, worst %.3f ms (frame 16 ms); %.0f characters read\n", mean,
      worst, form.reading.CharsReadInText);
  std::printf("peak memory: %ld KB before opening, %ld KB after reading (%+ld KB)\n", before, PeakKilobytes(),
              PeakKilobytes() - before);
  QFile::remove(path);
  return 0;
}
