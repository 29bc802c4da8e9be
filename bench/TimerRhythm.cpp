// Prints how closely a timer keeps its rhythm while its handler works for a
// good part of each interval: the mean period over many ticks divided by the
// set interval (1.00 means no drift).

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <thread>

#include "forms/Timer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  for (const int interval : {50, 100}) {
    forms::Timer timer(QStringLiteral("ReadTimer"));
    const int ticks = 40;
    int count = 0;
    QElapsedTimer clock;
    qint64 lastStart = 0;
    QEventLoop loop;
    timer.Tick = [&] {
      if (count++ == 0) clock.start();
      if (count == ticks + 1) {
        lastStart = clock.nsecsElapsed();
        loop.quit();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(interval * 6 / 10));
    };
    timer.SetInterval(interval);
    timer.SetEnabled(true);
    loop.exec();
    const double period = lastStart / 1e6 / ticks;
    std::printf("interval %d ms, handler %d ms: mean period %.2f ms, ratio %.4f\n", interval, interval * 6 / 10, period,
                period / interval);
  }
  return 0;
}
