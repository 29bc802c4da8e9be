#pragma once
// The program as a test drives it from outside on an X server of the test's
// own (probe/DesktopPointerProbe.cpp): a separate client with the real
// platform, commands sent a line at a time, answers read back.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>

namespace shelltest {

struct ProbeStart {
  QString display;
  // The folder of the cursor theme the desktop has, if any.
  QString icons;
  // A data folder (made here) with a runtime folder of its own there: a
  // second copy that no lock of a folder keeps out. Empty: the test's.
  QString ownFolder;
  // The program started, when not the probe the build made: a copy of it
  // or a link to it.
  QString binary;
  // Its error output kept for the test to read (errors), not passed on.
  bool errorsKept = false;
};

class ProbeProgram {
 public:
  explicit ProbeProgram(const ProbeStart& start) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!start.ownFolder.isEmpty()) {
      const QString runtime = start.ownFolder + QStringLiteral("/runtime");
      QDir().mkpath(runtime);
      QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      env.insert(QStringLiteral("LADOVIR_DATA_ROOT"), start.ownFolder);
      env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    env.insert(QStringLiteral("DISPLAY"), start.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!start.icons.isEmpty()) {
      env.insert(QStringLiteral("XCURSOR_PATH"), start.icons);
      env.insert(QStringLiteral("XCURSOR_THEME"), QStringLiteral("default"));
    }
    process.setProcessEnvironment(env);
    process.setProgram(start.binary.isEmpty() ? QStringLiteral(LADOVIR_DESKTOP_POINTER_PROBE) : start.binary);
    process.setProcessChannelMode(start.errorsKept ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    process.start();
  }
  ~ProbeProgram() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
  }
  ProbeProgram(const ProbeProgram&) = delete;
  ProbeProgram& operator=(const ProbeProgram&) = delete;

  // The next line the program says, or empty once it ended or after a minute.
  QString Answer() {
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && process.state() != QProcess::NotRunning && clock.elapsed() < 60000)
      process.waitForReadyRead(100);
    return QString::fromLocal8Bit(process.readLine()).trimmed();
  }
  // Sends a command without waiting for its answer.
  void Tell(const QString& command) {
    process.write((command + QLatin1Char('\n')).toLocal8Bit());
    process.waitForBytesWritten(5000);
  }
  QString Send(const QString& command) {
    Tell(command);
    return Answer();
  }
  bool EndsWithin(int milliseconds) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(milliseconds);
  }

  QProcess process;
};

}  // namespace shelltest
