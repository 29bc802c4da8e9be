/*
 * Checks which root folder EnvironmentDataPlace picks from two environment variables and the home
 * folder, and how DataFolderPath appends LD2 to it. The variables and the current folder belong to
 * the whole process, so a test sets them before it makes a place. Scope guards put the variables
 * back; the folder is changed back by an explicit call.
 */
#include "platform/qt/EnvironmentDataPlace.h"

#include <gtest/gtest.h>
#include <QDir>
#include <optional>

#include "TestFolders.h"

namespace platform {
namespace {

using support::TestFolder;

// Sets or clears an environment variable for one scope, then puts it back.
class EnvironmentValue {
 public:
  // The old value is saved in the initializer list, before Set overwrites it; an unset variable is
  // kept as nullopt, apart from one set to empty.
  EnvironmentValue(const char* name, std::optional<QByteArray> value)
      : name_(name), saved_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
    Set(value);
  }
  ~EnvironmentValue() { Set(saved_); }

 private:
  // An empty array sets the variable to an empty string; only nullopt removes it. The table needs
  // both cases.
  void Set(const std::optional<QByteArray>& value) {
    if (value)
      qputenv(name_, *value);
    else
      qunsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<QByteArray> saved_;
};

struct RootCase {
  const char* what;
  std::optional<QByteArray> ladovirRoot;
  std::optional<QByteArray> xdgDataHome;
  QString expectedRoot;  // "~" stands for the home folder
};

TEST(EnvironmentDataPlace, FollowsTheOverrideThenXdgDataHomeThenTheHomeFolder) {
  const RootCase cases[] = {
      {"override wins", "/srv/ld", "/home/u/.data", QStringLiteral("/srv/ld")},
      {"override's trailing slashes go", "/srv/ld//", std::nullopt, QStringLiteral("/srv/ld")},
      {"empty override falls through", "", "/home/u/.data", QStringLiteral("/home/u/.data")},
      {"XDG_DATA_HOME alone", std::nullopt, "/home/u/.data/", QStringLiteral("/home/u/.data")},
      {"neither", std::nullopt, std::nullopt, QStringLiteral("~/.local/share")},
      {"both empty", "", "", QStringLiteral("~/.local/share")},
      {"the file system root stays", "/", std::nullopt, QStringLiteral("/")},
  };
  const QByteArray rootBefore = qgetenv("LADOVIR_DATA_ROOT");
  const bool xdgSetBefore = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both guards must precede the place and last through the checks; they are undone at the end
    // of each round.
    const EnvironmentValue root("LADOVIR_DATA_ROOT", c.ladovirRoot);
    const EnvironmentValue xdg("XDG_DATA_HOME", c.xdgDataHome);
    QString expected = c.expectedRoot;
    expected.replace(QLatin1Char('~'), QDir::homePath());
    const EnvironmentDataPlace place;
    EXPECT_EQ(place.Root(), expected);
    // A root of "/" must give "/LD2", not "//LD2", so its slash is dropped before the join.
    EXPECT_EQ(DataFolderPath(place.Root()),
              (expected == QStringLiteral("/") ? QString() : expected) + QStringLiteral("/LD2"));
  }
  EXPECT_EQ(qgetenv("LADOVIR_DATA_ROOT"), rootBefore);
  EXPECT_EQ(qEnvironmentVariableIsSet("XDG_DATA_HOME"), xdgSetBefore);
}

// A relative root is made absolute from the folder the program started in,
// once, when the place is made: it keeps naming the same place after the
// program enters a folder of its own.
TEST(EnvironmentDataPlace, ARelativeRootIsMadeAbsoluteFromTheFolderItWasMadeIn) {
  const QString start = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(TestFolder()));
  const EnvironmentValue root("LADOVIR_DATA_ROOT", QByteArray("portable/./data/"));
  const QString expected = QDir(TestFolder()).filePath(QStringLiteral("portable/data"));
  const EnvironmentDataPlace place;
  // The folder has to exist before setCurrent can enter it.
  ASSERT_TRUE(QDir().mkpath(expected + QStringLiteral("/LD2/System")));
  ASSERT_TRUE(QDir::setCurrent(expected + QStringLiteral("/LD2/System")));
  // Asked from inside LD2/System, where resolving the relative path only now would give a
  // different folder.
  const QString resolved = place.Root();
  ASSERT_TRUE(QDir::setCurrent(start));
  EXPECT_EQ(resolved, expected);
  EXPECT_EQ(DataFolderPath(resolved), expected + QStringLiteral("/LD2"));
}

}  // namespace
}  // namespace platform
