/*
 * Gives tests two kinds of temporary folder: one made and removed around each test by a googletest
 * listener, and one shared by the whole process for Qt's settings, caches and runtime files. The
 * per-test folder sits behind one static pointer that the listener fills and clears and the path
 * helpers read. Caches and the runtime folder are redirected through environment variables, so
 * those calls have to come before the libraries read them.
 */
#include "TestFolders.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "storage/FileError.h"
#include "storage/FolderTree.h"

namespace support {
namespace {

std::unique_ptr<QTemporaryDir>& Current() {
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}

QTemporaryDir& ProcessSettings() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ladovir-settings-XXXXXX"));
  return dir;
}

// Googletest reports a test's start before it constructs the fixture and its end after it destroys
// it, so fixture constructors and destructors can use the folder too.
class FolderPerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Current() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ladovir-test-XXXXXX"));
    qputenv("LADOVIR_DATA_ROOT", Current()->path().toLocal8Bit());
  }
  void OnTestEnd(const testing::TestInfo&) override {
    QDir::setCurrent(QDir::tempPath());  // a test may have entered its folder
    // Qt's removal names every entry by its whole path, which a tree deeper
    // than a path can name defeats: the program's own walk takes what it left.
    const QString folder = Current()->path();
    if (!Current()->remove()) {
      try {
        storage::RemoveTree(folder);
      } catch (const storage::FileError&) {}
    }
    Current().reset();
    qunsetenv("LADOVIR_DATA_ROOT");
  }
};

}  // namespace

// Empty between tests, when no folder is held.
QString TestFolder() { return Current() ? Current()->path() : QString(); }

QString FixturePath(const QString& relative) {
  const QByteArray root = qgetenv("LADOVIR_TEST_DATA");
  return QDir(root.isEmpty() ? QStringLiteral(LADOVIR_TEST_DATA_DEFAULT) : QString::fromLocal8Bit(root))
      .filePath(relative);
}

QString MakePipe(const QString& name) {
  const QString path = QDir(TestFolder()).filePath(name);
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

QString MakeLinkToZeros(const QString& name) {
  const QString path = QDir(TestFolder()).filePath(name);
  // The first argument is what the link points to, the second the link itself.
  return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
}

QString SettingsFolder() { return ProcessSettings().path(); }

void KeepQtSettingsIn(const QString& folder) {
  // Qt keeps a separate path for each format, so setting one would leave the other where it was.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder);
}

void KeepCachesOutOfHome() {
  const QString caches = QDir(ProcessSettings().path()).filePath(QStringLiteral("cache"));
  QDir().mkpath(caches);
  qputenv("XDG_CACHE_HOME", QFile::encodeName(caches));
}

void KeepRuntimeFilesOutOfTheSession() {
  const QString runtime = QDir(ProcessSettings().path()).filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  // Only its owner may enter it, or Qt refuses it.
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

void InstallTestFolders() {
  KeepQtSettingsIn(SettingsFolder());
  // The listener list takes ownership and deletes the object.
  testing::UnitTest::GetInstance()->listeners().Append(new FolderPerTest);
}

}  // namespace support
