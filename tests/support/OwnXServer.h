#pragma once
// An X server of the test's own: Xvfb on a display it picks free itself, of
// the screen size asked, with the server's own options beside the test's
// (e.g. a smaller -maxclients); when asked, an XEmbed notification area
// (trayer) docked on it at the bottom right, and a window manager (its
// command line, e.g. openbox's, with variables of its own), waited for until
// it manages the windows mapped, so that a program started on the display
// is managed from its first window. All end with the object. A case that
// needs a real X desktop runs its steps in a child process (InChild.h)
// pointed at this display; a benchmark measures on it. Needs Qt's core and
// Xlib only, so that the benchmarks link it too.

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace support {

// Asks a process the test started to end, and kills it when it does not.
void EndProcess(QProcess& process);

struct XServerOptions {
  QSize screen{1280, 800};
  // Passed to Xvfb after its own, e.g. {"-maxclients", "64"}.
  QStringList serverOptions{};
  // A notification area whose panel is trayHeight pixels high.
  bool tray = false;
  int trayHeight = 32;
  // The window manager's command line; none when empty.
  QStringList windowManager{};
  // Set for the window manager on top of the test's own environment.
  QProcessEnvironment windowManagerEnvironment{};
};

class OwnXServer {
 public:
  explicit OwnXServer(const XServerOptions& options = {});
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // Empty when the server, or what was asked beside it, did not come up;
  // Error() then says why.
  const QString& Display() const { return display_; }
  const QString& Error() const { return error_; }
  // The Xvfb process, whose share of a core a benchmark reads.
  qint64 ServerProcessId() const { return server_->processId(); }

 private:
  bool StartOnDisplay(std::unique_ptr<QProcess>& process, const QStringList& commandLine,
                      const QProcessEnvironment& extra = {});
  bool WindowManagerManages(const QString& name);

  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> tray_;
  std::unique_ptr<QProcess> windowManager_;
  QString display_;
  QString error_;
};

// Points the child processes this test starts at `display` on the xcb
// platform while it lives, and puts the test's own environment back after.
class OnDisplay {
 public:
  explicit OnDisplay(const QString& display);
  ~OnDisplay();
  OnDisplay(const OnDisplay&) = delete;
  OnDisplay& operator=(const OnDisplay&) = delete;

 private:
  QByteArray display_;
  QByteArray platform_;
};

}  // namespace support
