#pragma once
// The main window's start-up against a private data root, with helpers to
// prepare and read the files of the data folder.

#include <QDir>
#include <QFile>

#include "AppFixture.h"
#include "TestFolders.h"
#include "storage/FileTable.h"

namespace shelltest {

class ShellFixture : public support::AppFixture {
 protected:
  QString DataFolder() const { return support::TestFolder() + QStringLiteral("/LD2"); }
  QString SystemFile(const QString& name) const { return DataFolder() + QStringLiteral("/System/") + name; }

  void MakeSystemFolder() const { ASSERT_TRUE(QDir().mkpath(DataFolder() + QStringLiteral("/System"))); }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
  }
  // Writes records into a random-access file the way the program stores them.
  static void PutRecords(const QString& path, int recordLength,
                         std::initializer_list<std::pair<int, storage::Variant>> records) {
    storage::FileTable files;
    files.Open(1, path, storage::OpenMode::Random, {.recordLength = recordLength});
    for (const auto& [record, value] : records) files.Put(1, record, value);
    files.Close(1);
  }
  static storage::Variant GetRecord(const QString& path, int recordLength, int record) {
    storage::FileTable files;
    files.Open(1, path, storage::OpenMode::Random, {.recordLength = recordLength});
    const storage::Variant value = files.Get(1, record);
    files.Close(1);
    return value;
  }
};

}  // namespace shelltest
