// A program of its own for the test of where Qt's dialogs keep their
// settings: Qt finds its settings folder once per process, so the test runs
// this with a home and a configuration folder of its own. It makes the real
// platform as the program does, uses the file dialog (choosing the file
// named by its argument, as a user typing its path) and the colour dialog,
// prints the chosen file and ends. With a folder named, the dialogs keep
// their settings there, as the program names the folder of its run; without,
// they are left where the real platform puts them before that.
//
//   DialogSettingsProbe <file to choose> [<folder for the dialogs' settings>]

#include <QApplication>
#include <QColorDialog>
#include <cstdio>

#include "FileDialogAnswer.h"
#include "WhenShown.h"
#include "platform/qt/SystemPlatform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) return 2;
  const QString file = QString::fromLocal8Bit(argv[1]);
  platform::SystemPlatform services;
  if (argc == 3) services.dialogSettings.KeepIn(QString::fromLocal8Bit(argv[2]));

  support::AnswerFileDialog(file);
  const std::optional<QString> chosen = services.fileDialog.GetOpenFileName(
      {QStringLiteral("Ладовир 2"), {{QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")}}, file});

  support::WhenShown<QColorDialog>([](QColorDialog& dialog) {
    QColorDialog::setCustomColor(0, QColor(0x10, 0x20, 0x30));
    dialog.accept();
  });
  services.colourDialog.ChooseColour(0, platform::CustomColours{});

  std::printf("%s\n", chosen ? qPrintable(*chosen) : "");
  return chosen ? 0 : 1;
}
