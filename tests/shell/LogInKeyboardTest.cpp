// The keyboard after a log-in on page 5.1: once the dialog closes, shows
// another section, or the user presses on the bare window, the keys no
// longer reach the name box, and Escape and Space work as hot keys again.
// The program runs with the real key watcher here, so that a key reaches
// the hot keys only the way it does for the user.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "AppFixture.h"
#include "HeaderClicks.h"
#include "LogInGesture.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

class LogInKeyboardTest : public support::AppFixture {
 protected:
  void SetUp() override {
    withRealKeys = std::make_unique<platform::Platform>(services.With({.hotKeys = &hotKeys}));
    form = std::make_unique<Form1>(*withRealKeys);
    hotKeys.Watch(form->Widget());
    form->RunLoad();
    input = std::make_unique<support::UserInput>(*form);
  }
  void TearDown() override {
    input.reset();
    AppFixture::TearDown();
  }

  Form1& F() { return *form; }
  void ClickHeader(int s) { support::ClickHeader(*input, F(), s); }
  bool DialogOpen() { return support::DialogOpen(F()); }

  // Section 5 opened by its header, a new name typed into the name box
  // (which the user clicks first) and confirmed with Enter.
  void LogInAsNewUser(const QString& name) {
    ClickHeader(5);
    ASSERT_TRUE(DialogOpen());
    ASSERT_TRUE(F().Text2.IsShown());
    support::EnterName(*input, F(), name);
    ASSERT_EQ(F().shell.UserName, name);
    ASSERT_FALSE(ShellProbe::KnownUser(F().shell));
    ASSERT_TRUE(QFileInfo(ShellProbe::UserFolder(F().shell)).isDir());
  }

  // A point of the bare window, in its twips: no control lies there.
  std::optional<QPointF> BarePoint() {
    for (double y = F().Height() - 300; y > 0; y -= 300)
      for (double x = F().Width() - 300; x > 0; x -= 300)
        if (&F().ControlAt(input->WindowPoint(F(), QPointF(x, y))) == &F()) return QPointF(x, y);
    return std::nullopt;
  }

  // Keys that would empty the name box (taking the new user back) and type
  // into it; none of them may reach the box: its text, the log-in, the
  // user's folder and the action log stay as they were.
  void TypeKeysThatMustNotReachTheBox(const QString& name) {
    const QString lastLogged = ShellProbe::ERROR_STRING(F().shell);
    const QString folder = ShellProbe::UserFolder(F().shell);
    for (int i = 0; i < name.size(); ++i) input->Key(Qt::Key_Backspace, QStringLiteral("\b"));
    input->Type(QStringLiteral("x"));
    EXPECT_EQ(F().Text2.Text(), name);
    EXPECT_EQ(F().shell.UserName, name);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(ShellProbe::ERROR_STRING(F().shell), lastLogged) << "no TEXT2 line for a key";
  }

  // The hot key reaches the program's poll: Escape ends the work, Space
  // hides the window to the tray (an action has been logged).
  void ExpectHotKeyActs(Qt::Key key) {
    if (key == Qt::Key_Escape) {
      input->Key(Qt::Key_Escape);
      EXPECT_TRUE(QTest::qWaitFor([&] { return processEnds == 1; }, 2000));
    } else {
      input->Key(Qt::Key_Space, QStringLiteral(" "));
      EXPECT_TRUE(QTest::qWaitFor([&] { return !F().Visible(); }, 2000));
    }
  }

  platform::KeyEventHotKeys hotKeys;
  int users = 0;
  std::unique_ptr<platform::Platform> withRealKeys;
  std::unique_ptr<support::UserInput> input;
};

const Qt::Key HotKeyCases[] = {Qt::Key_Escape, Qt::Key_Space};

TEST_F(LogInKeyboardTest, AfterTheDialogLeavesPageFiveOneTheKeysNoLongerReachTheNameBox) {
  const struct {
    const char* what;
    int header;      // the header clicked after the log-in
    bool stillOpen;  // the dialog then shows that section's page
  } cases[] = {{"closed by the section-5 header", 5, false}, {"moved to section 1", 1, true}};
  for (const auto& c : cases) {
    for (const Qt::Key hotKey : HotKeyCases) {
      SCOPED_TRACE(testing::Message() << c.what << ", hot key " << hotKey);
      TearDown();
      processEnds = 0;
      SetUp();
      const QString name = QStringLiteral("User%1").arg(++users);
      LogInAsNewUser(name);
      ClickHeader(c.header);
      ASSERT_EQ(DialogOpen(), c.stillOpen);
      ASSERT_FALSE(F().Text2.IsShown());
      TypeKeysThatMustNotReachTheBox(name);
      ExpectHotKeyActs(hotKey);
    }
  }
}

TEST_F(LogInKeyboardTest, APressOnTheBareWindowTakesTheKeyboardFromTheNameBox) {
  for (const Qt::Key hotKey : HotKeyCases) {
    SCOPED_TRACE(hotKey);
    TearDown();
    processEnds = 0;
    SetUp();
    const QString name = QStringLiteral("User%1").arg(++users);
    LogInAsNewUser(name);
    const std::optional<QPointF> bare = BarePoint();
    ASSERT_TRUE(bare);
    input->Click(F(), forms::LeftButton, *bare);
    ASSERT_TRUE(DialogOpen()) << "a press on the bare window leaves the dialog open";
    ASSERT_TRUE(F().Text2.IsShown());
    TypeKeysThatMustNotReachTheBox(name);
    ExpectHotKeyActs(hotKey);
  }
}

}  // namespace
