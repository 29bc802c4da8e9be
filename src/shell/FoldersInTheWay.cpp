// A folder that holds something, standing where the program keeps one of its
// files, as in a restored or shared data folder: the program moves it aside
// under a fresh name, untouched, and writes its own file in its place. The
// user learns where it went, or, where it could not be moved, which folder
// keeps the file from being saved.

#include <QStringList>

#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"

namespace shell {

void Shell::MakeRoomForOwnFiles(const QStringList& paths) {
  QStringList told;
  for (const QString& path : paths) {
    const storage::FileRoom room = storage::MakeRoomForFile(path);
    if (!room.movedTo.isEmpty()) {
      told << QStringLiteral(
                  "— папка «%1» стояла на месте файла программы: она переименована в «%2», всё, что в ней "
                  "лежит, осталось как было")
                  .arg(path, storage::FileName(room.movedTo));
    } else if (!room.free) {
      if (const QString why = FolderInTheWay(path); !why.isEmpty()) told << QStringLiteral("— ") + why;
    }
  }
  if (told.isEmpty()) return;
  form.platform.messageBox.Tell(QStringLiteral("Ладовир 2"),
                                QStringLiteral("В папке данных:\n%1.").arg(told.join(QStringLiteral(";\n"))));
}

QString Shell::FolderInTheWay(const QString& path) {
  if (!storage::IsPlainFolder(path)) return QString();
  return QStringLiteral(
             "на месте файла «%1» стоит папка, и её не удалось переименовать: пока она там, этот файл "
             "не сохраняется")
      .arg(path);
}

}  // namespace shell
