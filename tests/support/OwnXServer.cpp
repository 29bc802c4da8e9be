#include "OwnXServer.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <utility>

namespace support {

void EndProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

OwnXServer::OwnXServer(bool withTray, int trayHeight, const QStringList& windowManager,
                       const QStringList& serverOptions)
    : server_(std::make_unique<QProcess>()) {
  // The server writes the number of the display it found free to the
  // descriptor named, here its output, once it takes clients.
  server_->start(
      QStringLiteral("Xvfb"),
      QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
          serverOptions);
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
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  // Started on the display, its errors in the test's output; false, with
  // the reason, when it did not start.
  const auto startOnDisplay = [&](std::unique_ptr<QProcess>& process, const QString& program,
                                  const QStringList& arguments) {
    process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    if (process->waitForStarted(10000)) return true;
    error_ =
        program + QStringLiteral(" did not start (install ") + program + QStringLiteral("): ") + process->errorString();
    display_.clear();
    return false;
  };
  if (!windowManager.isEmpty() && !startOnDisplay(windowManager_, windowManager.front(), windowManager.mid(1))) return;
  if (withTray)
    startOnDisplay(tray_, QStringLiteral("trayer"),
                   {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                    QStringLiteral("right"), QStringLiteral("--height"), QString::number(trayHeight)});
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
