// Prints what a reading tick costs as the user meets it: the real ReadTimer
// of the shown main window, at a delay of 10 ms, drives the real engine over
// a long Russian text in the real event loop, and every tick is followed by
// the layout and paint it causes before the next one may come.
//
// The text is real prose no one here wrote: the Russian fortune files of the
// fortunes-ru package (scripts/setup.sh installs it), one after another, their
// line breaks as blanks, so that every tick meets new words with the
// statistics of real prose. One paragraph repeated over and over, whose words
// are all met on the first tick, is measured as well, named for what it is:
// the best case.
//
// For each case: the mean and worst cost of a tick with its paint (and how
// it splits between the reading's own work and the layout and paint that
// follow), the delivered pace (mean period over the set delay, 1.00 is the
// set pace), the share of a core the reading takes, the words shaped a tick,
// and the paint events and painted pixels a tick causes. The long case on
// real prose also prints the ticks of its first reading of the texts apart
// from those of the readings after it, and the resident memory as the ticks
// go on: it stays flat once the caches are full.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM names another (use
// xcb under Xvfb to paint through a real X display). A first argument sets
// the ticks of the long case (default 3000); a second, a case's number from 1
// on, measures that case alone (for a profiler).

#include <sys/resource.h>
#include <time.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "forms/TextLayout.h"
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

double ResidentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return 0;
}

// Where the fortunes-ru package puts its Russian texts.
const char* const ProseFolder = "/usr/share/games/fortunes/ru";

// The fortune files one after another: each saying's lines joined by
// blanks, the sayings by line breaks (their "%" lines dropped). Empty when
// the package is not installed.
QByteArray RealProse() {
  QByteArray text;
  const QDir folder(QString::fromLatin1(ProseFolder));
  for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
    if (info.suffix() == QStringLiteral("dat")) continue;  // fortune's index of a file
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.trimmed() == "%") {
        text += "\r\n";
      } else if (!line.trimmed().isEmpty()) {
        text += line.trimmed();
        text += ' ';
      }
    }
  }
  return text;
}

QByteArray RepeatedParagraph() {
  const QByteArray paragraph =
      QStringLiteral(
          "Мальчик долго читал книгу, и вечер тянулся медленно. За окном шёл снег, в печи потрескивали дрова, "
          "а старые часы на стене отсчитывали минуты одну за другой.\r\n")
          .toUtf8();
  return paragraph.repeated(40000);
}

struct Case {
  const char* name;
  int characters;
  const QString* path;
  int width;  // of the text window on the scroll bar; 0: as the program starts
  int ticks;
  bool memory;  // prints the resident memory as the ticks go on
};

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  const int longTicks = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 3000;
  QTemporaryDir folder;
  const QString prosePath = folder.path() + QStringLiteral("/prose.txt");
  const QString repeatedPath = folder.path() + QStringLiteral("/repeated.txt");
  const QByteArray prose = RealProse();
  if (prose.size() < 1000000) {
    std::fprintf(stderr, "No Russian prose in %s: install the fortunes-ru package (scripts/setup.sh does)\n",
                 ProseFolder);
    return 1;
  }
  constexpr int Warm = 100;  // ticks before the measured ones
  // The reading ends with its text: the long case reads the texts over again
  // (its words long gone from the words kept by then).
  const qsizetype proseCharacters = QString::fromUtf8(prose).size();
  const QByteArray proseRead = prose.repeated(qsizetype(Warm + longTicks) * 5000 / proseCharacters + 1);
  for (const auto& [path, text] : {std::pair{prosePath, proseRead}, std::pair{repeatedPath, RepeatedParagraph()}}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return 1;
  }
  std::printf("real prose: %.1f MB of the fortunes-ru texts\n", prose.size() / 1e6);
  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  QApplication::processEvents();

  constexpr int Delay = 10;
  constexpr int WideWindow = 1310;
  const int startWidth = form.HScroll6.Value();
  const Case cases[] = {
      {"repeated paragraph (best case)", 200, &repeatedPath, 0, 600, false},
      {"real prose", 200, &prosePath, 0, 600, false},
      // A window wide enough to show its 5000 characters whole.
      {"repeated paragraph (best case)", 5000, &repeatedPath, WideWindow, 600, false},
      {"real prose", 5000, &prosePath, WideWindow, longTicks, true},
  };
  const int only = argc > 2 ? std::atoi(argv[2]) : 0;
  for (const Case& c : cases) {
    if (only > 0 && &c != &cases[only - 1]) continue;
    form.HScroll1.SetMax(std::max(form.HScroll1.Max(), c.characters));
    form.HScroll1.SetValue(c.characters);
    form.reading.ChangeReadNumericData();
    form.HScroll3.SetMin(std::min(form.HScroll3.Min(), Delay));
    form.HScroll3.SetValue(Delay);
    form.reading.ChangeTimeNumericData();
    form.HScroll6.SetMax(std::max(form.HScroll6.Max(), c.width));
    form.HScroll6.SetValue(c.width ? c.width : startWidth);
    form.reading.ChangeTextWidth();
    services.fileDialog.Answer(*c.path);
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));
    QApplication::processEvents();

    int count = 0;
    double total = 0, reading = 0, worst = 0, cpuStart = 0, threadCpu = 0;
    qint64 shapedStart = 0, shown = 0;
    // The long case on real prose reads the texts over again: the ticks of
    // the first reading, which meets each word for the first time in the
    // texts, and those of the readings after it, whose words may still be
    // kept, are told apart.
    struct Part {
      int ticks = 0;
      double total = 0, reading = 0;
      qint64 shaped = 0;
    } firstReading, readAgain;
    qint64 read = 0;
    QElapsedTimer pace;
    qint64 lastStart = 0;
    QEventLoop loop;
    PaintCounter paints;
    QList<std::pair<int, double>> resident;
    const std::function<void()> engine = form.ReadTimer.Tick;
    // Should the reading stop before the ticks are done, the case ends.
    QTimer watchdog;
    watchdog.setInterval(3000);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      std::fprintf(stderr, "the reading stopped after %d ticks\n", count);
      lastStart = pace.nsecsElapsed();
      loop.quit();
    });
    watchdog.start();
    form.ReadTimer.Tick = [&] {
      watchdog.start();
      const int measured = count - Warm;
      if (measured == 0) {
        pace.start();
        cpuStart = CpuSeconds();
        shapedStart = forms::WordsShaped();
        QApplication::instance()->installEventFilter(&paints);
      }
      if (c.memory && measured > 0 && (measured == 500 || measured % 1000 == 0))
        resident.append({measured, ResidentMiB()});
      if (count++ == Warm + c.ticks) {
        lastStart = pace.nsecsElapsed();
        QApplication::instance()->removeEventFilter(&paints);
        loop.quit();
        return;
      }
      QElapsedTimer one;
      one.start();
      const double cpuBefore = ThreadCpuMs();
      const qint64 shapedBefore = forms::WordsShaped();
      engine();
      const double engineMs = one.nsecsElapsed() / 1e6;
      // The layout and paint the tick caused, flushed to the screen.
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      read += form.Label19.Caption().size();
      if (measured < 0) return;
      shown += form.Label19.Caption().size();
      threadCpu += ThreadCpuMs() - cpuBefore;
      const double ms = one.nsecsElapsed() / 1e6;
      total += ms;
      reading += engineMs;
      worst = std::max(worst, ms);
      Part& part = read <= proseCharacters ? firstReading : readAgain;
      ++part.ticks;
      part.total += ms;
      part.reading += engineMs;
      part.shaped += forms::WordsShaped() - shapedBefore;
    };
    loop.exec();
    const double cpu = CpuSeconds() - cpuStart;
    const double shaped = double(forms::WordsShaped() - shapedStart) / c.ticks;
    form.ReadTimer.Tick = engine;
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2"));  // close
    QApplication::processEvents();
    const double period = lastStart / 1e6 / c.ticks;
    std::printf(
        "%s, %d characters (%.0f shown), delay %d ms, %d ticks: tick with paint mean %.3f ms (processor %.3f ms; "
        "the reading %.3f ms, the layout and paint after it %.3f ms), worst %.3f ms; pace ratio %.4f; %.1f %% of a "
        "core; %.1f words shaped a tick; %.2f paint events and %.0f painted pixels a tick\n",
        c.name, c.characters, double(shown) / c.ticks, Delay, c.ticks, total / c.ticks, threadCpu / c.ticks,
        reading / c.ticks, (total - reading) / c.ticks, worst, period / Delay, 100 * cpu / (lastStart / 1e9), shaped,
        double(paints.events) / c.ticks, double(paints.pixels) / c.ticks);
    if (c.memory) {
      for (const auto& [name, part] :
           {std::pair{"first reading of the texts", firstReading}, std::pair{"the texts read again", readAgain}}) {
        if (part.ticks == 0) continue;
        std::printf("  %s, %d ticks: tick with paint mean %.3f ms (the reading %.3f ms), %.1f words shaped a tick\n",
                    name, part.ticks, part.total / part.ticks, part.reading / part.ticks,
                    double(part.shaped) / part.ticks);
      }
    }
    if (!resident.isEmpty()) {
      std::printf("  resident memory:");
      for (const auto& [tick, mib] : resident) std::printf(" %.1f MiB after %d ticks;", mib, tick);
      std::printf("\n");
    }
    std::fflush(stdout);
  }
  return 0;
}
