#include "OwnXServer.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <utility>

namespace support {
namespace {

void End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

}  // namespace

OwnXServer::OwnXServer(bool withTray, int trayHeight) : server_(std::make_unique<QProcess>()) {
  // The server writes the number of the display it found free to the
  // descriptor named, here its output, once it takes clients.
  server_->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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
    End(*server_);
    return;
  }
  display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
  if (!withTray) return;

  tray_ = std::make_unique<QProcess>();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  tray_->setProcessEnvironment(environment);
  tray_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tray_->start(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"), QStringLiteral("right"),
                QStringLiteral("--height"), QString::number(trayHeight)});
  if (!tray_->waitForStarted(10000)) {
    error_ = QStringLiteral("trayer did not start (install trayer): ") + tray_->errorString();
    display_.clear();
  }
}

OwnXServer::~OwnXServer() {
  if (tray_) End(*tray_);
  End(*server_);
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
