#include "OwnXServer.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <utility>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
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
    if (options.waitForWindowManager && !WindowManagerTookDisplay()) {
      error_ = options.windowManager.front() + QStringLiteral(" did not take the display");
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

// Whether the manager, while it runs, names itself the desktop's manager on
// the root window within half a minute.
bool OwnXServer::WindowManagerTookDisplay() {
  ::Display* eyes = XOpenDisplay(qPrintable(display_));
  if (!eyes) return false;
  const Atom check = XInternAtom(eyes, "_NET_SUPPORTING_WM_CHECK", False);
  bool up = false;
  const QDeadlineTimer deadline(30000);
  while (!up && windowManager_->state() == QProcess::Running && !deadline.hasExpired()) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(eyes, DefaultRootWindow(eyes), check, 0, 1, False, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    up = count == 1;
    if (data) XFree(data);
    // Waits a moment, and learns meanwhile whether the manager has ended.
    if (!up) windowManager_->waitForFinished(20);
  }
  XCloseDisplay(eyes);
  return up;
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
