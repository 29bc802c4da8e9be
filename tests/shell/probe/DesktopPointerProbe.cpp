// The program as a test drives it from outside, on the test's own X server:
// the real platform (the real pointer service, Qt's real file dialog, the
// signals that end the process) and the real window, with commands read from
// the standard input, one a line:
//
//   choose <file>   "Выбрать указатель мыши" on page 1.1, the file typed into
//                   Qt's file dialog as a user would
//   default         "Указатель по - умолчанию" on page 1.1
//   end             "Завершить текущий сеанс работы в программе" on page 2.1
//   close           the window's close box
//
// It prints "ready <where>" once its window is up and "ok <where>" after each
// command, <where> being "desktop" when the pointer replaces the desktop's
// arrow, else "windows" followed by the shape of its window's pointer
// ("arrow" or "picture").

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "FileDialogAnswer.h"
#include "HeaderClicks.h"
#include "UserInput.h"
#include "mainwindow/Form1.h"
#include "platform/qt/SystemPlatform.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

class Probe {
 public:
  Probe() : form(services.Get()) {
    services.hotKeys.Watch(form.Widget());
    services.fileDialog.SetParent(form.Widget());
    services.messageBox.SetParent(form.Widget());
    form.RunLoad();
    input = std::make_unique<support::UserInput>(form);
  }

  void Say(const char* what) {
    QString where = QStringLiteral("desktop");
    if (!services.pointer.ReachesTheDesktop())
      where = form.Widget()->cursor().shape() == Qt::BitmapCursor ? QStringLiteral("windows picture")
                                                                  : QStringLiteral("windows arrow");
    std::printf("%s %s\n", what, qPrintable(where));
    std::fflush(stdout);
  }

  // A page opened by its section's header, as a user opens it.
  void OpenPage(int section, int page) { support::ShowPage(*input, form, section, page); }

  void Run(const QString& line) {
    if (line.startsWith(QStringLiteral("choose "))) {
      const QString file = line.mid(7);
      support::AnswerFileDialog(file);
      OpenPage(1, 1);
      input->Click(form.Label12);
    } else if (line == QStringLiteral("default")) {
      OpenPage(1, 1);
      input->Click(form.Label23);
    } else if (line == QStringLiteral("end")) {
      OpenPage(2, 1);
      input->Click(form.Label11);
      return;
    } else if (line == QStringLiteral("close")) {
      form.Widget()->close();
      return;
    }
    Say("ok");
  }

  platform::SystemPlatform services;
  Form1 form;
  std::unique_ptr<support::UserInput> input;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Probe probe;
  if (probe.form.shell.InstanceRefused) return 3;
  QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&commands, &QSocketNotifier::activated, [&] {
    char line[4096];
    if (!std::fgets(line, sizeof line, stdin)) {
      commands.setEnabled(false);
      return;
    }
    probe.Run(QString::fromLocal8Bit(line).trimmed());
  });
  QTimer::singleShot(0, [&] { probe.Say("ready"); });
  return app.exec();
}
