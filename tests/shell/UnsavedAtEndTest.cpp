// The end of work that cannot write what it keeps (a full disk) tells the
// user what was not saved, while the window still stands, and then ends as
// asked; the files on the disk stay as they were.

#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "SettingsFileFixture.h"
#include "ShellProbe.h"
#include "shell/Shell.h"

namespace {

class UnsavedAtEndTest : public shelltest::SettingsFileFixture {};

TEST_F(UnsavedAtEndTest, TheUserIsToldWhatWasNotSavedBeforeTheWindowGoes) {
  struct Case {
    const char* name;
    bool fullBeforeTheChange;  // the action log is written when the page changes
    bool settingsTold;
    bool logTold;
  };
  const Case cases[] = {
      {"room for everything", false, false, false},
      {"full at the end of work", false, true, false},
      {"full from the change of page on", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (processEnds > 0) Restart();
    const QString name = QStringLiteral("Dana");
    const QByteArray saved = MakeUser(name);
    LogIn(name);
    ASSERT_TRUE(ShellProbe::Authenticated(F().shell));
    std::optional<support::FileSizeLimit> full;
    if (c.fullBeforeTheChange) full.emplace(64);
    SwitchSectionOnePage();
    if (c.settingsTold && !full) full.emplace(64);
    bool shownWhileTold = false;
    services.messageBox.whileShown = [&] { shownWhileTold = F().Visible() && processEnds == 0; };
    EndWorkWithEscape();
    full.reset();

    EXPECT_FALSE(F().Visible());
    if (!c.settingsTold && !c.logTold) {
      EXPECT_TRUE(services.messageBox.told.isEmpty());
      EXPECT_NE(Bytes(SettingsOf(name)), saved) << "the change was not saved";
      continue;
    }
    ASSERT_EQ(services.messageBox.told.size(), 1);
    EXPECT_TRUE(shownWhileTold) << "the message came after the window went";
    const QString text = services.messageBox.told.front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось сохранить"))) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("настройки пользователя «Dana»")), c.settingsTold) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("журнал действий")), c.logTold) << text.toStdString();
    EXPECT_EQ(Bytes(SettingsOf(name)), saved) << "the old file did not survive whole";
  }
}

}  // namespace
