#include "OwnXServer.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <algorithm>
#include <utility>
#include <vector>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace support {

void EndProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

OwnXServer::OwnXServer(const XServerOptions& options) : server_(std::make_unique<QProcess>()) {
  // The server writes the number of the display it found free to the
  // descriptor named, here its output, once it takes clients.
  const QString screen = QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
  server_->start(QStringLiteral("Xvfb"),
                 QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                     options.serverOptions);
  if (!server_->waitForStarted(10000)) {
    error_ = QStringLiteral("Xvfb did not start (install xvfb): ") + server_->errorString();
    return;
  }
  QByteArray number;
  const QDeadlineTimer deadline(20000);
  while (!number.contains('\n') && !deadline.hasExpired() && server_->state() == QProcess::Running) {
    server_->waitForReadyRead(200);
    number += server_->readAllStandardOutput();
  }
  if (!number.contains('\n')) {
    error_ = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(server_->readAllStandardError());
    EndProcess(*server_);
    return;
  }
  display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
  if (!options.windowManager.isEmpty()) {
    if (!StartOnDisplay(windowManager_, options.windowManager, options.windowManagerEnvironment)) return;
    if (!WindowManagerManages(options.windowManager.front())) {
      display_.clear();
      return;
    }
  }
  if (options.tray)
    StartOnDisplay(
        tray_, {QStringLiteral("trayer"), QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                QStringLiteral("right"), QStringLiteral("--height"), QString::number(options.trayHeight)});
}

// Started on the display, its errors in the test's output; false, with the
// reason, when it did not start.
bool OwnXServer::StartOnDisplay(std::unique_ptr<QProcess>& process, const QStringList& commandLine,
                                const QProcessEnvironment& extra) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  environment.insert(extra);
  process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment);
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QString& program = commandLine.front();
  process->start(program, commandLine.mid(1));
  if (process->waitForStarted(10000)) return true;
  error_ =
      program + QStringLiteral(" did not start (install ") + program + QStringLiteral("): ") + process->errorString();
  display_.clear();
  return false;
}

namespace {

// Errors of requests about the manager's windows, which it may destroy at
// any moment, end no process: such a request only fails.
int IgnoreError(::Display*, XErrorEvent*) { return 0; }

// The window's property of 32-bit values, empty when it has none.
std::vector<unsigned long> Longs(::Display* x, Window window, Atom property, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(x, window, property, 0, 4096, False, type, &actualType, &format, &count, &after, &data) ==
          Success &&
      data && format == 32)
    values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
  if (data) XFree(data);
  return values;
}

// The windows right under `window`.
std::vector<unsigned long> Children(::Display* x, Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<unsigned long> values;
  if (XQueryTree(x, window, &root, &parent, &children, &count) && children) values.assign(children, children + count);
  if (children) XFree(children);
  return values;
}

// The window right under the root that holds `window`: the frame a
// reparenting manager put it in, else the window itself.
Window TopLevel(::Display* x, Window window) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

bool Holds(const std::vector<unsigned long>& windows, Window window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

// Whether the manager, while it runs, manages a new window within half a
// minute: it takes the root's redirection, a small window of the helper's
// own mapped then is managed (ICCCM's WM_STATE on it, or EWMH's client list
// holds it), and once destroyed is let go (its frame gone, out of the
// list). A manager may name itself the desktop's manager before it handles
// the windows mapped meanwhile, and then handle them only at its next event
// from the server (openbox queues them while it starts): a property of the
// root changes every 100 ms meanwhile, an event for any manager that watches
// the root's properties. Error() says which step the manager did not reach.
bool OwnXServer::WindowManagerManages(const QString& name) {
  ::Display* x = XOpenDisplay(qPrintable(display_));
  if (!x) {
    error_ = QStringLiteral("no connection to the X server to see ") + name + QStringLiteral(" manage windows");
    return false;
  }
  const auto previousHandler = XSetErrorHandler(IgnoreError);
  const Window root = DefaultRootWindow(x);
  const Atom nudge = XInternAtom(x, "_LADOVIR_WAKE_WINDOW_MANAGER", False);
  const Atom wmState = XInternAtom(x, "WM_STATE", False);
  const Atom clients = XInternAtom(x, "_NET_CLIENT_LIST", False);
  const QDeadlineTimer deadline(30000);
  QDeadlineTimer nextNudge(0);
  long nudges = 0;
  // Whether `reached` holds before the manager ends or the deadline passes.
  const auto waitUntil = [&](const auto& reached) {
    while (windowManager_->state() == QProcess::Running && !deadline.hasExpired()) {
      if (reached()) return true;
      if (nextNudge.hasExpired()) {
        ++nudges;
        XChangeProperty(x, root, nudge, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&nudges), 1);
        XFlush(x);
        nextNudge.setRemainingTime(100);
      }
      // Waits a moment, and learns meanwhile whether the manager has ended.
      windowManager_->waitForFinished(20);
    }
    return false;
  };

  QString missed;
  Window probe = 0, frame = 0;
  if (!waitUntil([&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(x, root, &attributes) && (attributes.all_event_masks & SubstructureRedirectMask);
      })) {
    missed = QStringLiteral("took the display");
  } else {
    probe = XCreateSimpleWindow(x, root, 0, 0, 16, 16, 0, 0, 0);
    XStoreName(x, probe, "window manager probe");
    XMapWindow(x, probe);
    XFlush(x);
    if (!waitUntil([&] {
          if (Longs(x, probe, wmState, wmState).empty() && !Holds(Longs(x, root, clients, XA_WINDOW), probe))
            return false;
          frame = TopLevel(x, probe);
          return true;
        })) {
      missed = QStringLiteral("managed a new window");
    } else {
      XDestroyWindow(x, probe);
      const Window destroyed = std::exchange(probe, 0);
      if (!waitUntil([&] {
            return !Holds(Longs(x, root, clients, XA_WINDOW), destroyed) && !Holds(Children(x, root), frame);
          }))
        missed = QStringLiteral("let a destroyed window go");
    }
  }
  if (probe) XDestroyWindow(x, probe);
  XDeleteProperty(x, root, nudge);
  XSync(x, False);
  XSetErrorHandler(previousHandler);
  XCloseDisplay(x);
  if (missed.isEmpty()) return true;
  error_ = windowManager_->state() == QProcess::Running
               ? name + QStringLiteral(" never ") + missed + QStringLiteral(" (waited 30 s)")
               : name + QStringLiteral(" ended (exit code ") + QString::number(windowManager_->exitCode()) +
                     QStringLiteral(") before it ") + missed;
  return false;
}

OwnXServer::~OwnXServer() {
  if (tray_) EndProcess(*tray_);
  if (windowManager_) EndProcess(*windowManager_);
  EndProcess(*server_);
}

OnDisplay::OnDisplay(const QString& display) : display_(qgetenv("DISPLAY")), platform_(qgetenv("QT_QPA_PLATFORM")) {
  qputenv("DISPLAY", display.toLatin1());
  qputenv("QT_QPA_PLATFORM", "xcb");
}

OnDisplay::~OnDisplay() {
  for (const auto& [name, value] : {std::pair{"DISPLAY", display_}, std::pair{"QT_QPA_PLATFORM", platform_}}) {
    if (value.isEmpty())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
}

}  // namespace support
