// Prints what a pointer chosen as the desktop's arrow costs the X server
// while the desktop is used. On an Xvfb of its own, one client holds many
// small pixmaps (as a desktop of many programs holds many resources), and
// another shows a window with the cursor theme's arrow, the pointer over it.
// That client moves its window 400 times, one move each 5 ms as a window
// dragged by a window manager moves; then the pointer moves 800 times
// (relative moves of the XTest device, one each 2.5 ms); then a popup (an
// override-redirect window, as menus and tooltips are) is mapped and unmapped
// again 10 times a second, and then a dialog (an ordinary top-level window)
// 2 times a second, for 4 s each. The share of a core that Xvfb takes
// meanwhile (its utime and stime in /proc over the wall time) and the
// client's round trips are measured, first with the theme's arrow and then
// with an animated pointer chosen through the program's own desktop arrow,
// in the same run. Several runs; the medians and the ratios.
//   build/bench/DesktopArrowCost [pixmaps, 100000] [runs, 5]

#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "OwnXServer.h"
#include "platform/qt/pointer/DesktopArrow.h"
#include "platform/qt/pointer/PointerFiles.h"

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int ScreenWidth = 1600, ScreenHeight = 900;
constexpr int WindowMoves = 400, PointerMoves = 800;
constexpr long WindowMoveNs = 5'000'000, PointerMoveNs = 2'500'000;
// A map and an unmap each: 10 popups a second and 2 dialogs a second, 4 s.
constexpr int PopupSteps = 80, DialogSteps = 16;
constexpr long PopupStepNs = 50'000'000, DialogStepNs = 250'000'000;

// The CPU seconds a process has taken: utime and stime of /proc/<pid>/stat.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command's name, which is in parentheses and may
  // hold spaces: state is the third field, utime the fourteenth.
  const auto end = line.rfind(')');
  if (end == std::string::npos) return 0;
  std::vector<std::string> fields;
  std::string field;
  for (char c : line.substr(end + 2)) {
    if (c == ' ') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  if (fields.size() < 13) return 0;
  const double ticks = std::atof(fields[11].c_str()) + std::atof(fields[12].c_str());
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A cursor theme of its own, whose arrow (a 16-pixel square) goes by name.
void WriteTheme(const QString& icons) {
  QDir().mkpath(icons + QStringLiteral("/default/cursors"));
  XcursorImage* image = XcursorImageCreate(16, 16);
  image->xhot = 1;
  image->yhot = 1;
  for (int i = 0; i < 16 * 16; ++i) image->pixels[i] = 0xffff00ff;
  XcursorImages* images = XcursorImagesCreate(1);
  images->images[images->nimage++] = image;
  XcursorFilenameSaveImages(qPrintable(icons + QStringLiteral("/default/cursors/left_ptr")), images);
  XcursorImagesDestroy(images);
}

// Three frames of 32 pixels, two jiffies (33 ms) each, as quick as the
// animated pointers users pick.
platform::PointerSteps Animated() {
  platform::PointerSteps steps;
  for (const QRgb colour : {0xffff0000u, 0xff00ff00u, 0xff0000ffu}) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    steps.append({image, QPoint(1, 1), 2});
  }
  return steps;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Figures {
  double share = 0;         // of a core, in per cent
  double roundTripP99 = 0;  // ms
};

// The other program: a window with the theme's arrow, the pointer over it.
class OtherClient {
 public:
  explicit OtherClient(const QByteArray& display) : display_(XOpenDisplay(display.constData())) {
    if (!display_) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 20, 20, 300, 300, 0, 0, 0xffffff);
    XDefineCursor(display_, window_, XcursorLibraryLoadCursor(display_, "left_ptr"));
    XMapRaised(display_, window_);
    XWarpPointer(display_, 0, DefaultRootWindow(display_), 0, 0, 0, 0, 170, 170);
    // A menu's window, which no window manager frames, and a dialog's, both
    // with the theme's arrow, away from the pointer.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    popup_ = XCreateWindow(display_, DefaultRootWindow(display_), 400, 40, 120, 200, 0, CopyFromParent, InputOutput,
                           CopyFromParent, CWOverrideRedirect, &attributes);
    dialog_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 600, 300, 300, 200, 0, 0, 0xffffff);
    for (const Window window : {popup_, dialog_})
      XDefineCursor(display_, window, XcursorLibraryLoadCursor(display_, "left_ptr"));
    XSync(display_, False);
  }
  ~OtherClient() {
    if (display_) XCloseDisplay(display_);
  }
  bool Up() const { return display_ != nullptr; }

  // `count` steps, one each `periodNs`, each awaited (a round trip): the
  // server's share of a core meanwhile and the 99th percentile round trip.
  Figures Measure(pid_t server, int count, long periodNs, const std::function<void(int)>& step) {
    std::vector<double> trips;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = CpuSeconds(server);
    for (int i = 0; i < count; ++i) {
      QElapsedTimer trip;
      trip.start();
      step(i);
      XSync(display_, False);
      trips.push_back(trip.nsecsElapsed() / 1e6);
      next.tv_nsec += periodNs;
      while (next.tv_nsec >= 1'000'000'000) {
        next.tv_nsec -= 1'000'000'000;
        ++next.tv_sec;
      }
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    const double cpu = CpuSeconds(server) - cpuBefore;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::sort(trips.begin(), trips.end());
    return {100 * cpu / seconds, trips[std::min(trips.size() - 1, trips.size() * 99 / 100)]};
  }
  // The window dragged back and forth under the still pointer.
  Figures MoveWindow(pid_t server) {
    return Measure(server, WindowMoves, WindowMoveNs, [this](int i) {
      const int offset = i % 40 < 20 ? i % 40 : 40 - i % 40;
      XMoveWindow(display_, window_, 20 + offset, 20 + offset);
    });
  }
  // The pointer moved to and fro over the window, as a device moves it.
  Figures MovePointer(pid_t server) {
    return Measure(server, PointerMoves, PointerMoveNs, [this](int i) {
      const int d = i % 20 < 10 ? 2 : -2;
      XTestFakeRelativeMotionEvent(display_, d, d, 0);
    });
  }
  // A menu or tooltip opened and closed again, 10 times a second.
  Figures OpenPopups(pid_t server) { return Toggle(server, popup_, PopupSteps, PopupStepNs); }
  // A dialog opened and closed again, 2 times a second.
  Figures OpenDialogs(pid_t server) { return Toggle(server, dialog_, DialogSteps, DialogStepNs); }

 private:
  Figures Toggle(pid_t server, Window window, int steps, long periodNs) {
    return Measure(server, steps, periodNs, [this, window](int i) {
      if (i % 2 == 0)
        XMapRaised(display_, window);
      else
        XUnmapWindow(display_, window);
    });
  }

  ::Display* display_;
  Window window_ = 0, popup_ = 0, dialog_ = 0;
};

// Runs `work` on a thread of its own while this thread's event loop serves
// the program's watch of the X server.
template <typename Work>
void WhileServing(Work work) {
  QEventLoop loop;
  std::thread worker([&] {
    work();
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
}

// Lets the event loop serve the watch for a while.
void Settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  XInitThreads();
  const long pixmaps = argc > 1 ? std::max(0L, std::atol(argv[1])) : 100000;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const support::OwnXServer server({.screen = QSize(ScreenWidth, ScreenHeight)});
  if (server.Display().isEmpty()) {
    std::fprintf(stderr, "no Xvfb: %s\n", qPrintable(server.Error()));
    return 1;
  }
  const QByteArray display = server.Display().toLatin1();
  const auto xvfb = static_cast<pid_t>(server.ServerProcessId());
  QTemporaryDir icons;
  WriteTheme(icons.path());
  qputenv("XCURSOR_PATH", icons.path().toLocal8Bit());
  qputenv("XCURSOR_THEME", "default");
  qputenv("DISPLAY", display);
  qputenv("QT_QPA_PLATFORM", "xcb");

  // The client that holds many resources, the desktop's other programs.
  ::Display* holder = XOpenDisplay(display.constData());
  if (!holder) return 1;
  for (long i = 0; i < pixmaps; ++i) XCreatePixmap(holder, DefaultRootWindow(holder), 1, 1, 1);
  XSync(holder, False);

  QGuiApplication app(argc, argv);
  std::unique_ptr<platform::DesktopArrow> arrow = platform::DesktopArrow::OfThisDisplay();
  if (!arrow) {
    std::fprintf(stderr, "the desktop's arrow cannot be changed here\n");
    return 1;
  }
  OtherClient other(display);
  if (!other.Up()) return 1;
  const platform::PointerSteps steps = Animated();

  // What the other program does, each measured with the arrow and with the
  // chosen pointer.
  const struct {
    const char* name;
    Figures (OtherClient::*measure)(pid_t);
  } uses[] = {
      {"window moves", &OtherClient::MoveWindow},
      {"pointer moves", &OtherClient::MovePointer},
      {"popups", &OtherClient::OpenPopups},
      {"dialogs", &OtherClient::OpenDialogs},
  };
  constexpr size_t Uses = std::size(uses);
  std::printf(
      "Xvfb's share of a core (%%) with a client of %ld pixmaps; %d window moves each %.1f ms, "
      "%d pointer moves each %.1f ms, popups mapped %.0f times a second and dialogs %.0f times a second "
      "for %.0f s each; the other client's 99th percentile round trip (ms)\n",
      pixmaps, WindowMoves, WindowMoveNs / 1e6, PointerMoves, PointerMoveNs / 1e6, 1e9 / (2 * PopupStepNs),
      1e9 / (2 * DialogStepNs), PopupSteps * PopupStepNs / 1e9);
  std::vector<double> arrowShares[Uses], chosenShares[Uses], ratios[Uses], tripArrow, tripChosen;
  for (int run = 0; run < runs; ++run) {
    Figures withArrow[Uses], withChosen[Uses];
    Settle(300);
    WhileServing([&] {
      for (size_t u = 0; u < Uses; ++u) withArrow[u] = (other.*uses[u].measure)(xvfb);
    });
    if (!arrow->Replace(steps)) {
      std::fprintf(stderr, "the animated pointer could not be chosen\n");
      return 1;
    }
    Settle(300);
    WhileServing([&] {
      for (size_t u = 0; u < Uses; ++u) withChosen[u] = (other.*uses[u].measure)(xvfb);
    });
    arrow->Restore();
    std::printf("run %d:", run + 1);
    double arrowTrip = 0, chosenTrip = 0;
    for (size_t u = 0; u < Uses; ++u) {
      const double ratio = withChosen[u].share / std::max(withArrow[u].share, 0.1);
      std::printf("%s %s %5.1f -> %5.1f (x%.1f)", u ? "," : "", uses[u].name, withArrow[u].share, withChosen[u].share,
                  ratio);
      arrowShares[u].push_back(withArrow[u].share);
      chosenShares[u].push_back(withChosen[u].share);
      ratios[u].push_back(ratio);
      arrowTrip = std::max(arrowTrip, withArrow[u].roundTripP99);
      chosenTrip = std::max(chosenTrip, withChosen[u].roundTripP99);
    }
    std::printf("; round trip %.2f -> %.2f\n", arrowTrip, chosenTrip);
    std::fflush(stdout);
    tripArrow.push_back(arrowTrip);
    tripChosen.push_back(chosenTrip);
  }
  std::printf("medians over %d runs:\n", runs);
  for (size_t u = 0; u < Uses; ++u) {
    const double arrowShare = Median(arrowShares[u]), chosenShare = Median(chosenShares[u]);
    std::printf("  %-14s arrow %5.1f %%, chosen %5.1f %%, ratio x%.1f (%s 1.5 x arrow + 5 points)\n",
                (std::string(uses[u].name) + ':').c_str(), arrowShare, chosenShare, Median(ratios[u]),
                chosenShare <= 1.5 * arrowShare + 5 ? "within" : "beyond");
  }
  std::printf("  round trip p99: arrow %.2f ms, chosen %.2f ms\n", Median(tripArrow), Median(tripChosen));
  arrow.reset();
  XCloseDisplay(holder);
  return 0;
}
