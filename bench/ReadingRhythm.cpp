// Prints how closely the reading keeps its pace: the real ReadTimer of the
// main window drives the real reading engine over a long text, 200 ticks at
// the short delay of 50 ms and 200 at the start delay of 1000 ms (some three
// and a half minutes), and the mean period between ticks is divided by the
// set delay (1.00: the set pace). The longest single period shows a stall.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

int main(int argc, char** argv) {
  QTemporaryDir root;
  QApplication app(argc, argv);
  const QString path = root.path() + QStringLiteral("/long.txt");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    const QByteArray line = QStringLiteral("Мальчик долго читал книгу, и вечер тянулся медленно. ").toUtf8();
    for (int i = 0; i < 20000; ++i) file.write(line);
  }
  support::ScriptedPlatform services;
  services.dataPlace.root = root.path();
  Form1 form(services.Get());
  form.RunLoad();
  const struct {
    int delay;
    int ticks;
  } runs[] = {{50, 200}, {1000, 200}};
  for (const auto& run : runs) {
    form.HScroll3.SetMax(5000);
    form.HScroll3.SetValue(run.delay);
    form.reading.ChangeTimeNumericData();
    services.fileDialog.Answer(path);
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));
    int count = 0;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 previous = 0;
    qint64 longest = 0;
    QEventLoop loop;
    std::function<void()> engine = form.ReadTimer.Tick;
    form.ReadTimer.Tick = [&] {
      if (count++ == 0) {
        clock.start();
      } else {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - previous);
        previous = now;
      }
      if (count == run.ticks + 1) {
        last = clock.nsecsElapsed();
        loop.quit();
        return;
      }
      engine();
    };
    loop.exec();
    form.ReadTimer.Tick = engine;
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));  // close
    const double period = last / 1e6 / run.ticks;
    std::printf("delay %d ms, %d ticks: mean period %.3f ms, pace ratio %.4f, longest period %.3f ms\n", run.delay,
                run.ticks, period, period / run.delay, longest / 1e6);
    std::fflush(stdout);
  }
  return 0;
}
