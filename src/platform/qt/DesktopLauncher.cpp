#include "platform/qt/DesktopLauncher.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "platform/qt/ChildDescriptors.h"

namespace platform {

bool DesktopLauncher::OpenUrl(const QString& url) {
  // Tolerant mode: links the program builds itself are already encoded.
  const QUrl address(url, QUrl::TolerantMode);
  if (!address.isValid() || address.scheme().isEmpty()) return false;

  const QString opener = QStandardPaths::findExecutable(opener_);
  if (opener.isEmpty()) return QDesktopServices::openUrl(address);

  // The process outlives this call when the opener is still running: ending
  // it would end the mail client or browser it runs. It goes when it ends.
  auto* process = new QProcess;
  process->setProgram(opener);
  process->setArguments({QString::fromUtf8(address.toEncoded())});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  // The opener's complaints belong in the program's own error output.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // It holds its standard streams and nothing else of the program's; the
  // rest is only marked, as Qt's own report of a failed exec needs its pipe
  // until the exec.
  process->setChildProcessModifier([] { LeaveDescriptorsFrom(3, Leaving::AtExec); });

  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool failedToStart = false;
  QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) failedToStart = true;
    loop.quit();
  });
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(wait_);
  process->start();
  if (!failedToStart && process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
  timer.stop();
  process->disconnect(&loop);

  if (failedToStart) {
    process->deleteLater();
    return false;
  }
  if (process->state() != QProcess::NotRunning) {
    // Still running after the wait: the opener runs the program it started.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  process->deleteLater();
  return opened;
}

}  // namespace platform
