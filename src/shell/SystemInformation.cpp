// The system block of the error report and the report text read back from
// ErrorList.

#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"

namespace shell {

namespace {

QString KeyLine(int number, const char* key, const QString& value) {
  return QStringLiteral("\t%1\t%2\t\t\t%3").arg(number, 2, 10, QLatin1Char('0')).arg(QLatin1String(key), value);
}

}  // namespace

QString Shell::WinVer() { return platform::WinVer(form.platform.systemInfo.Version()); }

QString Shell::ErrorReport() const { return form.Label55.Caption(); }

void Shell::PrintSystemInformation() {
  storage::FileTable& files = form.files;
  const int n = storage::ErrorListFileNumber;
  const QString errorList = SystemFolder() + QStringLiteral("/ErrorList");
  platform::SystemInfo& system = form.platform.systemInfo;

  Skip([&] { files.Close(n); });
  Skip([&] { files.Open(n, errorList, storage::OpenMode::Append); });
  const QSize screen = system.ScreenSize();
  const QString block[] = {
      QStringLiteral("Information About System"),
      QString(),
      KeyLine(1, "NOP", QString::number(system.ProcessorCount())),
      KeyLine(2, "CPU", QString::number(system.ProcessorType())),
      QString(),
      KeyLine(3, "OSV", WinVer()),
      KeyLine(4, "CPV", ProgramVersion),
      QString(),
      KeyLine(5, "SSX", QString::number(screen.width())),
      KeyLine(6, "SSY", QString::number(screen.height())),
      QString(),
      KeyLine(7, "TWT", StartCount.AsText()),
      KeyLine(8, "SWT", WorkTimeCount.AsText()),
  };
  for (const QString& line : block) Skip([&] { files.Print(n, line); });
  Skip([&] { files.Close(n); });

  ReadErrorReport();
}

void Shell::ReadErrorReport() {
  storage::FileTable& files = form.files;
  const int n = storage::ErrorListFileNumber;
  QString report;
  if (Skip([&] { files.Open(n, SystemFolder() + QStringLiteral("/ErrorList"), storage::OpenMode::Input); })) {
    // A read that fails ends the report where it stands.
    for (;;) {
      bool atEnd = true;
      if (!Skip([&] { atEnd = files.Eof(n); }) || atEnd) break;
      QString line;
      if (!Skip([&] { line = files.LineInput(n); })) break;
      report += QLatin1Char('\r') + line;
    }
  }
  form.Label55.SetCaption(report);
  Skip([&] { files.Close(n); });
}

}  // namespace shell
