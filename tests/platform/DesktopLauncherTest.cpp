// The desktop launcher against an opener of the test's own, put first on the
// PATH under the desktop opener's name: the opener's exit status is the
// launcher's answer, and an opener still running after the wait has started
// its program.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "TestFolders.h"
#include "platform/qt/DesktopLauncher.h"

namespace platform {
namespace {

// PATH with a folder of the test's own in front, for the test's duration.
class OpenerOnPath {
 public:
  explicit OpenerOnPath(const QByteArray& script) : saved_(qgetenv("PATH")) {
    const QString folder = support::TestFolder() + QStringLiteral("/bin");
    QDir().mkpath(folder);
    QFile opener(folder + QStringLiteral("/xdg-open"));
    EXPECT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n" + script + "\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(folder) + ':' + saved_);
    asked_ = folder + QStringLiteral("/asked");
    QFile::remove(asked_);
  }
  ~OpenerOnPath() { qputenv("PATH", saved_); }

  // The link the opener was given; empty when it never ran.
  QString Asked() const {
    QFile file(asked_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  QByteArray saved_;
  QString asked_;
};

TEST(DesktopLauncher, AnswersWhatTheOpenerMade) {
  const QString link = QStringLiteral("mailto:box@example.org?subject=%D0%9B%D0%B0%D0%B4%D0%BE%D0%B2%D0%B8%D1%80%202");
  const struct {
    const char* name;
    const char* script;
    bool opened;
  } cases[] = {
      {"the program took the link", "exit 0", true},
      {"the program could not be started", "echo 'no mail program' >&2; exit 1", false},
      {"no program for the link", "exit 3", false},
      {"the opener crashed", "kill -SEGV $$", false},
      // A generic opener runs the mail client in its own process.
      {"still running after the wait", "exec >/dev/null 2>&1; sleep 10; exit 1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OpenerOnPath opener(c.script);
    // A wait long enough for a loaded machine to start and end a shell.
    DesktopLauncher launcher(QStringLiteral("xdg-open"), std::chrono::seconds(3));
    EXPECT_EQ(launcher.OpenUrl(link), c.opened);
    EXPECT_EQ(opener.Asked(), link);
  }
}

// An opener that cannot be run (its interpreter is missing) is told from one
// that runs on: Qt's report of the failed exec reaches the launcher, though
// the opener holds nothing of the program's beside its standard streams.
TEST(DesktopLauncher, AnOpenerThatCannotRunOpensNothing) {
  const QString path = support::TestFolder() + QStringLiteral("/xdg-open");
  QFile opener(path);
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/no/such/interpreter\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  DesktopLauncher launcher(path, std::chrono::seconds(3));
  EXPECT_FALSE(launcher.OpenUrl(QStringLiteral("https://example.org/")));
}

TEST(DesktopLauncher, RefusesWhatIsNoLinkWithoutAskingTheOpener) {
  const OpenerOnPath opener("exit 0");
  DesktopLauncher launcher;
  EXPECT_FALSE(launcher.OpenUrl(QStringLiteral("no link at all")));
  EXPECT_FALSE(launcher.OpenUrl(QString()));
  EXPECT_TRUE(opener.Asked().isEmpty());
}

}  // namespace
}  // namespace platform
