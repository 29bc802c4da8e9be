// The program as a test drives it from outside, on the test's own X server:
// the real platform (the real pointer service, Qt's real file dialog, the
// signals that end the process) and the real window, with commands read from
// the standard input, one a line:
//
//   choose <file>   "Выбрать указатель мыши" on page 1.1, the file typed into
//                   Qt's file dialog as a user would
//   background <file>  the centred background's item on page 1.1, the
//                   picture chosen the same way
//   slides <file>   "Запустить показ картинок" on page 1.1, the show's first
//                   picture chosen the same way
//   default         "Указатель по - умолчанию" on page 1.1
//   end             "Завершить текущий сеанс работы в программе" on page 2.1
//   close           the window's close box
//   click <section> <page> <control>  a click on that control of the page,
//                   a dialog it opens left to the test's keys
//
// It prints "ready <where>" once its window is up and "ok <where>" after each
// command, <where> being "desktop" when the pointer replaces the desktop's
// arrow, else "windows" followed by the shape of its window's pointer
// ("arrow" or "picture"). A dialog that a click opens says "dialog <class>"
// once it has the keyboard and "closed <class> <result>" as it goes, its
// result 1 when the user accepted it.

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QtPlugin>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "FileDialogAnswer.h"
#include "HeaderClicks.h"
#include "UserInput.h"
#include "mainwindow/Form1.h"
#include "platform/qt/SystemPlatform.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

// Windows metafiles are read as pictures, as in the program.
Q_IMPORT_PLUGIN(MetafilePictures)

namespace {

// Tells the test when a dialog has the keyboard and when it goes, while on.
class DialogWatch : public QObject {
 public:
  DialogWatch() { QCoreApplication::instance()->installEventFilter(this); }
  bool on = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (on && dialog && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide)) {
      const char* className = dialog->metaObject()->className();
      if (event->type() == QEvent::WindowActivate)
        std::printf("dialog %s\n", className);
      else
        std::printf("closed %s %d\n", className, dialog->result());
      std::fflush(stdout);
    }
    return QObject::eventFilter(watched, event);
  }
};

class Probe {
 public:
  Probe() : form(services.Get()) {
    services.hotKeys.Watch(form.Widget());
    services.fileDialog.SetParent(form.Widget());
    services.messageBox.SetParent(form.Widget());
    form.RunLoad();
    // A copy refused at its start shows nothing, as the program's does: the
    // driver would show the window.
    if (!form.shell.InstanceRefused) input = std::make_unique<support::UserInput>(form);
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
    // The items of page 1.1 that ask for a file, by the command's word.
    const std::pair<QString, forms::Label*> fileItems[] = {{QStringLiteral("choose "), &form.Label12},
                                                           {QStringLiteral("background "), &form.Label9},
                                                           {QStringLiteral("slides "), &form.Label51}};
    const auto item = std::find_if(std::begin(fileItems), std::end(fileItems),
                                   [&](const auto& entry) { return line.startsWith(entry.first); });
    if (item != std::end(fileItems)) {
      support::AnswerFileDialog(line.mid(item->first.size()));
      OpenPage(1, 1);
      input->Click(*item->second);
    } else if (line == QStringLiteral("default")) {
      OpenPage(1, 1);
      input->Click(form.Label23);
    } else if (line == QStringLiteral("end")) {
      OpenPage(2, 1);
      input->Click(form.Label11);
      return;
    } else if (line.startsWith(QStringLiteral("click "))) {
      const QStringList words = line.split(QLatin1Char(' '));
      if (words.size() != 4) return;
      OpenPage(words[1].toInt(), words[2].toInt());
      dialogs.on = true;
      input->Click(form.Get<forms::Control>(words[3]));
      dialogs.on = false;
    } else if (line == QStringLiteral("close")) {
      form.Widget()->close();
      return;
    }
    Say("ok");
  }

  platform::SystemPlatform services;
  Form1 form;
  std::unique_ptr<support::UserInput> input;
  DialogWatch dialogs;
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
