// Prints what a reading tick costs as the user meets it: the real ReadTimer
// of the shown main window, at a delay of 10 ms, drives the real engine over
// a long Russian text in the real event loop, and every tick is followed by
// the layout and paint it causes before the next one may come. For windows
// of 200 and of 5000 characters: the mean and worst cost of a tick with its
// paint, the delivered pace (mean period over the set delay, 1.00 is the set
// pace), the share of a core the reading takes, and the paint events and
// painted pixels a tick causes (a second repaint of the window would show).
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM names another (use
// xcb under Xvfb to paint through a real X display).

#include <sys/resource.h>
#include <time.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace {

// The processor time of this thread: on a busy machine the wall time of a
// tick also holds the time other processes had the processor.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the paint events the widgets get and the pixels they paint.
class PaintCounter : public QObject {
 public:
  qint64 events = 0, pixels = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++events;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += qint64(r.width()) * r.height();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  QTemporaryDir folder;
  const QString path = folder.path() + QStringLiteral("/long.txt");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    // Paragraphs of a real text: words, punctuation and line breaks.
    const QByteArray paragraph =
        QStringLiteral(
            "Мальчик долго читал книгу, и вечер тянулся медленно. За окном шёл снег, в печи потрескивали дрова, "
            "а старые часы на стене отсчитывали минуты одну за другой.\r\n")
            .toUtf8();
    for (int i = 0; i < 40000; ++i) file.write(paragraph);
  }
  support::ScriptedPlatform services;
  Form1 form(services.Get());
  form.RunLoad();
  QApplication::processEvents();

  constexpr int Delay = 10;
  constexpr int Ticks = 600;
  for (const int characters : {200, 5000}) {
    form.HScroll1.SetMax(std::max(form.HScroll1.Max(), characters));
    form.HScroll1.SetValue(characters);
    form.reading.ChangeReadNumericData();
    form.HScroll3.SetMin(std::min(form.HScroll3.Min(), Delay));
    form.HScroll3.SetValue(Delay);
    form.reading.ChangeTimeNumericData();
    services.fileDialog.Answer(path);
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));
    QApplication::processEvents();

    int count = 0;
    double total = 0, worst = 0, cpuStart = 0, threadCpu = 0;
    QElapsedTimer pace;
    qint64 lastStart = 0;
    QEventLoop loop;
    PaintCounter paints;
    const std::function<void()> engine = form.ReadTimer.Tick;
    form.ReadTimer.Tick = [&] {
      if (count == 0) {
        pace.start();
        cpuStart = CpuSeconds();
        QApplication::instance()->installEventFilter(&paints);
      }
      if (count++ == Ticks) {
        lastStart = pace.nsecsElapsed();
        QApplication::instance()->removeEventFilter(&paints);
        loop.quit();
        return;
      }
      QElapsedTimer one;
      one.start();
      const double cpuBefore = ThreadCpuMs();
      engine();
      // The layout and paint the tick caused, flushed to the screen.
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      threadCpu += ThreadCpuMs() - cpuBefore;
      const double ms = one.nsecsElapsed() / 1e6;
      total += ms;
      worst = std::max(worst, ms);
    };
    loop.exec();
    const double cpu = CpuSeconds() - cpuStart;
    form.ReadTimer.Tick = engine;
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));  // close
    QApplication::processEvents();
    const double period = lastStart / 1e6 / Ticks;
    std::printf(
        "%d characters, delay %d ms, %d ticks: tick with paint mean %.3f ms (processor %.3f ms), worst %.3f ms; "
        "pace ratio %.4f; %.1f %% of a core; %.2f paint events and %.0f painted pixels a tick\n",
        characters, Delay, Ticks, total / Ticks, threadCpu / Ticks, worst, period / Delay,
        100 * cpu / (lastStart / 1e9), double(paints.events) / Ticks, double(paints.pixels) / Ticks);
    std::fflush(stdout);
  }
  return 0;
}
