// The action log: the last 20 distinct lines, rewritten into ErrorList after
// every new one, and the date and time of the action stamped into UserInfo.

#include <QRegularExpression>

#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/ActionLogLine.h"
#include "shell/Shell.h"
#include "storage/Cp1251.h"
#include "storage/WholeFile.h"

namespace shell {

QString ActionLogLine(int second, const QString& controlName, bool twoTabs, const QString& eventWord) {
  const QString tab = QStringLiteral("\t");
  return tab + QString::number(second) + tab + controlName.toUpper() + (twoTabs ? tab + tab : tab) + eventWord;
}

bool DropTargetTakesOneTab(const QString& targetName) {
  static const QRegularExpression twoDigitLabel(QStringLiteral("^LABEL[0-9]{2}$"));
  return targetName.startsWith(QStringLiteral("PICTURE")) || targetName.startsWith(QStringLiteral("FRAME")) ||
         twoDigitLabel.match(targetName).hasMatch();
}

void Shell::LogAction(const QString& controlName, bool twoTabs, const QString& eventWord) {
  ERROR_STRING = ActionLogLine(form.platform.clock.Now().time().second(), controlName, twoTabs, eventWord);
  PrintErrorList();
}

void Shell::LogDrop(const QString& targetName) {
  LogAction(targetName, !DropTargetTakesOneTab(targetName), QStringLiteral("DRAG_DROP"));
}

void Shell::LogRefusal() {
  // Added as a new line this once: every ordinary repeat stays unwritten.
  if (!ActionLineRepeated) return;
  ActionLineRepeated = false;
  AddActionLine();
}

void Shell::AddActionLine() {
  std::rotate(ERROR_STRING_N.begin(), ERROR_STRING_N.begin() + 1, ERROR_STRING_N.end());
  ERROR_STRING_N.back() = ERROR_STRING;

  // The log is what the next start reports after a crash, so a crash in
  // the middle of writing it must not lose it: the new content replaces
  // the file at once, never emptying it first. It is rewritten on every
  // action, so it is not flushed to the disk each time.
  Skip([&] { form.files.Close(storage::ErrorListFileNumber); });
  QByteArray block;
  const auto print = [&block](const QString& line) {
    // A line the code page cannot hold is left out, as printing it fails.
    if (const std::optional<QByteArray> bytes = storage::Cp1251::Encode(line + QStringLiteral("\r\n"))) block += *bytes;
  };
  print(QStringLiteral("Information About Actions"));
  print(QString());
  for (const QString& line : ERROR_STRING_N)
    if (!line.isEmpty()) print(line);
  print(QString());
  ActionLogUnwritten =
      storage::ReplaceFile(SystemFolder() + QStringLiteral("/ErrorList"), block, storage::Durability::InProcess)
          .has_value();
}

void Shell::PrintErrorList() {
  using storage::OpenMode;
  storage::FileTable& files = form.files;
  ActionLineRepeated = ERROR_STRING == ERROR_STRING_N.back();
  if (!ActionLineRepeated) AddActionLine();

  const QDateTime now = form.platform.clock.Now();
  const QString userInfo = SystemFolder() + QStringLiteral("/UserInfo");
  Skip([&] { files.Close(storage::UserInfoFileNumber); });
  if (Skip([&] { files.Open(storage::UserInfoFileNumber, userInfo, OpenMode::Random, {.recordLength = 50}); })) {
    const QDate today = now.date();
    const int stamp[] = {today.day(), today.month(), today.year()};
    for (int k = 0; k < 3; ++k) {
      UserInfoValue = storage::Variant::Integer(static_cast<qint16>(stamp[k]));
      Skip([&] { files.Put(storage::UserInfoFileNumber, 2 + k, UserInfoValue); });
    }
    UserInfoValue = storage::Variant::FromTime(now.time());
    Skip([&] { files.Put(storage::UserInfoFileNumber, 5, UserInfoValue); });
  }
  Skip([&] { files.Close(storage::UserInfoFileNumber); });
  ActionLogged = true;
}

}  // namespace shell
