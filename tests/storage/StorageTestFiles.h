#pragma once
// Small helpers of the storage tests: raw bytes in and out of files in the
// test's private folder, and hex notation for byte-exact expectations.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <functional>

#include "TestFolders.h"
#include "storage/FileError.h"

namespace storage_test {

// The number of the FileError an action raises; 0 when it raises none.
inline int ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const storage::FileError& e) {
    return e.Number();
  }
  return 0;
}

inline QString PathIn(const QString& name) { return QDir(support::TestFolder()).filePath(name); }

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return file.readAll();
}

// "02 00 01 00" -> the four bytes.
inline QByteArray Hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

inline std::string ToHex(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

}  // namespace storage_test
