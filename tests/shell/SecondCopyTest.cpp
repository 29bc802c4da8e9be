// A second copy of the program on a desktop where one runs, each on a data
// folder of its own, so that only the claim of the display keeps the second
// out: it never runs beside the first, neither on an X server with hardly a
// client slot left nor when it is told to end while it waits for the first.
// Both copies are the probe (probe/DesktopPointerProbe.cpp) on an X server
// of the test's own; a client of the test sees every window mapped there.

#include <signal.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <vector>

#include "OwnXServer.h"
#include "ProbeProgram.h"
#include "ProcessStat.h"
#include "TestFolders.h"

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xlib.h>

namespace {

// The exit code of the probe for a copy refused at its start.
constexpr int RefusedCode = 3;

// The windows mapped on the display from the moment it is made.
class MapWatch {
 public:
  explicit MapWatch(const QString& display) : display_(XOpenDisplay(qPrintable(display))) {
    if (!display_) return;
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~MapWatch() {
    if (display_) XCloseDisplay(display_);
  }
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  bool Up() const { return display_ != nullptr; }
  // How many windows were mapped since the last call that are not known to
  // be process `besides`'s: a window already gone when it is looked at is
  // counted.
  int MappedBesides(qint64 besides) {
    XSync(display_, False);
    const auto quiet = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    int maps = 0;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != MapNotify) continue;
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(display_, event.xmap.window, pidAtom, 0, 1, False, AnyPropertyType, &type, &format, &items,
                         &after, &data);
      const bool its =
          data && format == 32 && items == 1 && static_cast<qint64>(*reinterpret_cast<unsigned long*>(data)) == besides;
      if (data) XFree(data);
      if (!its) ++maps;
    }
    XSync(display_, False);
    XSetErrorHandler(quiet);
    return maps;
  }

 private:
  ::Display* display_;
};

// Connections of the test that take every client slot of the display but
// `free`, until the object goes.
class SlotFiller {
 public:
  SlotFiller(const QString& display, int free) {
    while (connections_.size() < 1024)
      if (::Display* taken = XOpenDisplay(qPrintable(display)))
        connections_.push_back(taken);
      else
        break;
    full_ = connections_.size() < 1024 && static_cast<int>(connections_.size()) >= free;
    for (int i = 0; i < free && !connections_.empty(); ++i) {
      XCloseDisplay(connections_.back());
      connections_.pop_back();
    }
  }
  ~SlotFiller() {
    for (::Display* connection : connections_) XCloseDisplay(connection);
  }
  SlotFiller(const SlotFiller&) = delete;
  SlotFiller& operator=(const SlotFiller&) = delete;

  // Whether the server did run out of slots before `free` were given back.
  bool Full() const { return full_; }

 private:
  std::vector<::Display*> connections_;
  bool full_ = false;
};

// A copy on the display with a data folder of its own, `name` in the test's
// folder, its error output kept.
std::unique_ptr<shelltest::ProbeProgram> CopyOnItsOwnFolder(const QString& display, const QString& name) {
  return std::make_unique<shelltest::ProbeProgram>(
      shelltest::ProbeStart{display, {}, support::TestFolder() + QLatin1Char('/') + name, {}, true});
}

// What the copy's start wrote to its data folder (the runtime folder the
// test made for it aside).
QStringList Written(const QString& name) {
  QDir folder(support::TestFolder() + QLatin1Char('/') + name);
  QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  entries.removeAll(QStringLiteral("runtime"));
  return entries;
}

// The first copy, on the test's data folder, once it is up.
std::unique_ptr<shelltest::ProbeProgram> FirstCopy(const QString& display) {
  auto first = std::make_unique<shelltest::ProbeProgram>(shelltest::ProbeStart{display, {}, {}, {}});
  const QString ready = first->Answer();
  EXPECT_TRUE(ready.startsWith(QStringLiteral("ready"))) << ready.toStdString();
  return first;
}

// On a server with one or two client slots left, the second copy finds no
// way to the claim of the display beside the connections of its window and
// pointer: it waits, then ends without a window and says why, and the first
// runs on.
TEST(SecondCopy, OnAServerWithHardlyASlotLeftItNeverMapsAWindowAndEnds) {
  support::OwnXServer server({.serverOptions = {QStringLiteral("-maxclients"), QStringLiteral("64")}});
  ASSERT_FALSE(server.Display().isEmpty()) << server.Error().toStdString();
  std::unique_ptr<shelltest::ProbeProgram> first = FirstCopy(server.Display());
  MapWatch maps(server.Display());
  ASSERT_TRUE(maps.Up());
  for (const int free : {1, 2}) {
    SCOPED_TRACE(testing::Message() << free << " slots free");
    const QString name = QStringLiteral("second%1").arg(free);
    maps.MappedBesides(first->process.processId());
    std::unique_ptr<shelltest::ProbeProgram> second;
    {
      const SlotFiller filler(server.Display(), free);
      ASSERT_TRUE(filler.Full()) << "the server took every connection";
      second = CopyOnItsOwnFolder(server.Display(), name);
      EXPECT_EQ(second->Answer(), QString()) << "the second copy came up";
      if (!second->EndsWithin(60000)) {
        ADD_FAILURE() << "the second copy runs on";
        continue;
      }
    }
    EXPECT_EQ(second->process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->process.exitCode(), RefusedCode);
    EXPECT_EQ(maps.MappedBesides(first->process.processId()), 0) << "the second copy mapped a window";
    const QByteArray said = second->process.readAllStandardError();
    EXPECT_TRUE(said.contains("not started")) << "the copy did not say why it ended: " << said.constData();
    EXPECT_EQ(Written(name), QStringList());
    EXPECT_EQ(first->process.state(), QProcess::Running);
  }
  first->Tell(QStringLiteral("end"));
  EXPECT_TRUE(first->EndsWithin(60000));
}

// Whether process `pid` has its handler of `signal` set and sits still: a
// start waiting for the claim, not one still making its window.
bool WaitsWithItsHandler(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  bool caught = false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigCgt:")) caught = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
  if (!caught) return false;
  // Processor time (in clock ticks) and state, twice a little apart.
  const auto sample = [pid] {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return std::pair<char, qint64>{0, -1};
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13 || fields[0].isEmpty()) return std::pair<char, qint64>{0, -1};
    return std::pair<char, qint64>{fields[0][0], fields[11].toLongLong() + fields[12].toLongLong()};
  };
  const auto before = sample();
  QTest::qWait(300);
  const auto after = sample();
  return before.first == 'S' && after.first == 'S' && after.second - before.second <= 1;
}

// A copy that waits for the first to end ends at once when a signal tells
// it to, as a running copy does: by that signal, with nothing written and no
// window, also when the first ends right after the signal and leaves the
// claim free.
TEST(SecondCopy, ASignalEndsAWaitingStartAtOnceAndItNeverRuns) {
  support::OwnXServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << server.Error().toStdString();
  MapWatch maps(server.Display());
  ASSERT_TRUE(maps.Up());
  const struct {
    const char* what;
    int signal;
    bool firstEnds;  // right after the signal
  } rows[] = {
      {"SIGTERM", SIGTERM, false},
      {"SIGINT", SIGINT, false},
      {"SIGHUP", SIGHUP, false},
      {"SIGTERM, the first ends", SIGTERM, true},
      {"SIGINT, the first ends", SIGINT, true},
      {"SIGHUP, the first ends", SIGHUP, true},
  };
  std::unique_ptr<shelltest::ProbeProgram> first;
  int round = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    if (!first) first = FirstCopy(server.Display());
    ASSERT_EQ(first->process.state(), QProcess::Running);
    const QString name = QStringLiteral("waiting%1").arg(++round);
    const qint64 firstPid = first->process.processId();
    std::unique_ptr<shelltest::ProbeProgram> second = CopyOnItsOwnFolder(server.Display(), name);
    const qint64 pid = second->process.processId();
    QElapsedTimer clock;
    clock.start();
    bool waits = false;
    while (!(waits = WaitsWithItsHandler(pid, row.signal)) && clock.elapsed() < 60000) QTest::qWait(20);
    ASSERT_TRUE(waits) << "the second copy never waited";
    // The first copy's windows are told apart while it lives.
    EXPECT_EQ(maps.MappedBesides(firstPid), 0) << "the waiting copy mapped a window";

    QElapsedTimer sinceTheSignal;
    sinceTheSignal.start();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), row.signal), 0);
    if (row.firstEnds) ::kill(static_cast<pid_t>(firstPid), SIGTERM);
    while (second->process.state() != QProcess::NotRunning && sinceTheSignal.elapsed() < 60000)
      second->process.waitForFinished(10);
    // A generous bound: the start ends when a user would have seen it end.
    EXPECT_LT(sinceTheSignal.elapsed(), 2000) << "the waiting start lived on after the signal";
    ASSERT_TRUE(second->EndsWithin(60000));
    EXPECT_EQ(second->process.exitStatus(), QProcess::CrashExit) << "it did not end by the signal";
    EXPECT_EQ(second->process.exitCode(), row.signal);
    if (row.firstEnds) {
      EXPECT_TRUE(first->EndsWithin(60000));
      first.reset();
    }
    EXPECT_EQ(maps.MappedBesides(firstPid), 0) << "the second copy mapped a window";
    EXPECT_EQ(Written(name), QStringList()) << "the second copy wrote to its data folder";
  }
}

}  // namespace
