#pragma once
// An X server of the test's own: Xvfb on a display it picks free itself,
// with, when asked, an XEmbed notification area (trayer) docked on it at the
// bottom right, its panel trayHeight pixels high, and a window manager
// (its command line, e.g. openbox's), and the server's own options beside
// the test's (e.g. a smaller -maxclients). All end with the object.
// A case that needs a real X desktop runs its steps in a child process
// (InChild.h) pointed at this display.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace support {

// Asks a process the test started to end, and kills it when it does not.
void EndProcess(QProcess& process);

class OwnXServer {
 public:
  explicit OwnXServer(bool withTray, int trayHeight = 32, const QStringList& windowManager = {},
                      const QStringList& serverOptions = {});
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // Empty when the server did not start; Error() then says why.
  const QString& Display() const { return display_; }
  const QString& Error() const { return error_; }

 private:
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
