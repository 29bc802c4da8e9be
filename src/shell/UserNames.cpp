/*
 * Checks names and passwords against what Windows-1251 storage can hold, and matches a typed name
 * to a folder already on disk; nothing here writes.
 */
#include "shell/UserNames.h"

#include "storage/Cp1251.h"
#include "storage/FileQueries.h"
#include "storage/RecordCodec.h"

namespace shell {

QString UserNameRefusal(const QString& name) {
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  if (name.isEmpty()) return QStringLiteral("Введите имя пользователя");
  for (const QChar c : name)
    if (forbidden.contains(c) || c.unicode() < 32 || c.unicode() == 127)
      return QStringLiteral("Имя не может содержать знаки / \\ : * ? \" < > |");
  // A name made only of spaces passes the empty check and is caught here, since trimming leaves
  // "".
  if (name.trimmed() != name) return QStringLiteral("Имя не может начинаться или заканчиваться пробелом");
  // "." and ".." would lead to the data folder itself or its parent.
  if (name == QStringLiteral(".") || name == QStringLiteral("..") ||
      name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Это имя занято программой");
  const std::optional<QByteArray> stored = storage::Cp1251::Encode(name);
  if (!stored) return QStringLiteral("Имя может содержать только русские и латинские буквы, цифры и знаки");
  if (stored->size() > 255) return QStringLiteral("Имя слишком длинное");
  return QString();
}

QString UserFolderName(const QString& dataFolder, const QString& name) {
  const QStringList entries = storage::SubfolderNames(dataFolder);
  // The exact spelling goes first: with both "anna" and "Anna" on disk, "Anna" gets its own
  // folder, whichever is listed first.
  for (const QString& entry : entries)
    if (entry == name) return entry;
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return name;
}

bool PasswordFits(const QString& password) {
  // One character outside Windows-1251 makes a password unfit, however short.
  const std::optional<QByteArray> stored = storage::Cp1251::Encode(password);
  // Tag, length and characters within one record.
  return stored && stored->size() <= storage::DefaultRecordLength - 4;
}

}  // namespace shell
