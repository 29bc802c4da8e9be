// The system block of the error report and the report text read back from
// ErrorList.

#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/Shell.h"

namespace shell {

namespace {

QString KeyLine(int number, const char* key, const QString& value) {
  return QStringLiteral("\t%1\t%2\t\t\t%3").arg(number, 2, 10, QLatin1Char('0')).arg(QLatin1String(key), value);
}

// The program itself writes a few kilobytes into ErrorList: the action block
// and a system block or two. A longer file was written by something else (or
// by a failing disk), and reading it whole would keep the window waiting and
// fill the memory; its start is shown and the rest is said to be left out.
constexpr qint64 ErrorReportLimit = 64 * 1024;
const QString LeftOut = QStringLiteral("… (остальное не показано)");

// The report text of what was read: one CR before every line (a line ends
// with CR LF, LF or CR, and a last line without an end is a line too), and
// a closing line when the file holds more.
QString ReportLines(QString text, bool more) {
  if (text.isEmpty() && !more) return QString();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
  QString report = QLatin1Char('\r') + text;
  if (more) report += QLatin1Char('\r') + LeftOut;
  return report;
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
  QString text;
  bool more = false;
  if (Skip([&] { files.Open(n, SystemFolder() + QStringLiteral("/ErrorList"), storage::OpenMode::Input); })) {
    // A read that fails ends the report where it stands.
    Skip([&] { text = files.Input(n, ErrorReportLimit); });
    Skip([&] { more = !files.Eof(n); });
  }
  form.Label55.SetCaption(ReportLines(text, more));
  Skip([&] { files.Close(n); });
}

}  // namespace shell
