// Escape and Space pressed while another window of the program has the
// keyboard: the tray icon's menu, Qt's file, colour and font dialogs. The
// key goes to that window alone; the program neither ends nor hides. Once
// that window is gone and the main window has the keyboard again, Escape
// ends the work as before. The program runs in a real notification area
// with the real key watcher, tray icon and dialogs; keys come in at the
// window the desktop gives the keyboard to, as the X server sends them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>
#include <utility>

#include "HeaderClicks.h"
#include "RealTrayFixture.h"
#include "UserInput.h"
#include "WhenShown.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtFontDialog.h"

namespace {

// Long enough for the hot-key poll, which a key wakes at once, to act.
constexpr int PollChance = 300;

struct OtherWindow {
  const char* name;
  // The window's class; an empty item means the tray icon's menu, opened by
  // a right click on the icon.
  const char* className;
  // The dialog's item: its page and its label.
  int section = 0;
  int page = 0;
  const char* item = "";
};

void PrintTo(const OtherWindow& w, std::ostream* os) { *os << w.name; }

class KeysOfOtherWindows : public shelltest::RealTrayFixture, public testing::WithParamInterface<OtherWindow> {
 protected:
  void StartWithRealKeys() {
    StartWithRealTray(
        {.hotKeys = &hotKeys, .fileDialog = &fileDialog, .colourDialog = &colourDialog, .fontDialog = &fontDialog});
    if (HasFatalFailure()) return;
    hotKeys.Watch(form->Widget());
    input = std::make_unique<support::UserInput>(*form);
  }
  void TearDown() override {
    input.reset();
    RealTrayFixture::TearDown();
  }

  // A key pressed and let go in the window that has the keyboard: a popup
  // takes the keys that come to that window.
  static void Key(Qt::Key key) {
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_TRUE(focus) << "a window has the keyboard";
    QTest::keyClick(focus, key);
  }

  // The main window given the keyboard, as a click on it gives it.
  bool MainWindowHasTheKeyboard() {
    form->Widget()->activateWindow();
    return QTest::qWaitForWindowActive(form->Widget()) &&
           QGuiApplication::focusWindow() == form->Widget()->windowHandle();
  }

  // The other window opened as the user opens it; `keys` runs while it is
  // up, and returns once the window is gone.
  void Open(const OtherWindow& row, const std::function<void(QWidget&)>& keys) {
    if (*row.item == '\0') {
      OpenTrayMenu(keys);
      return;
    }
    bool ran = false;
    support::WhenShown<QDialog>([&](QDialog& dialog) {
      if (std::exchange(ran, true)) {
        dialog.reject();  // the keys did not close it: the case has failed already
        return;
      }
      EXPECT_TRUE(dialog.inherits(row.className)) << dialog.metaObject()->className();
      keys(dialog);
    });
    support::OpenPage(*input, *form, row.section, row.page);
    input->Click(form->Get<forms::Control>(QString::fromLatin1(row.item)));
    EXPECT_TRUE(ran) << "the item opened a dialog";
  }

  // A right click on the docked icon; its menu comes up at the pointer.
  void OpenTrayMenu(const std::function<void(QWidget&)>& keys) {
    const QRect icon = DockedIcon();
    ASSERT_TRUE(icon.isValid()) << "the icon was docked in the notification area";
    QWidget* iconWindow = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == QLatin1String("QSystemTrayIconSys") && window->isVisible()) iconWindow = window;
    ASSERT_TRUE(iconWindow);
    QCursor::setPos(icon.center());
    const QPoint middle(iconWindow->width() / 2, iconWindow->height() / 2);
    QTest::mouseClick(iconWindow->windowHandle(), Qt::RightButton, {}, middle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &trayIcon.Menu(); }, 5000))
        << "the icon's menu came up";
    keys(trayIcon.Menu());
  }

  platform::KeyEventHotKeys hotKeys;
  platform::QtFileDialog fileDialog;
  platform::QtColourDialog colourDialog;
  platform::QtFontDialog fontDialog;
  std::unique_ptr<support::UserInput> input;
};

TEST_P(KeysOfOtherWindows, StayTheirsAndTheHotKeysWorkOnceTheyAreGone) {
  if (RanOnOwnDesktop()) return;
  StartWithRealKeys();
  if (HasFatalFailure()) return;
  const OtherWindow& row = GetParam();
  ASSERT_TRUE(MainWindowHasTheKeyboard());

  Open(row, [&](QWidget& other) {
    const auto otherHasTheKeyboard = [&] {
      return QApplication::activePopupWidget() == &other || QGuiApplication::focusWindow() == other.windowHandle();
    };
    ASSERT_TRUE(QTest::qWaitFor(otherHasTheKeyboard, 5000)) << "the " << row.name << " has the keyboard";
    // Space would hide the window: something was logged on the way here.
    Key(Qt::Key_Space);
    QTest::qWait(PollChance);
    EXPECT_TRUE(form->Visible()) << "Space stayed in the " << row.name;
    EXPECT_EQ(processEnds, 0);
    if (other.isVisible()) Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !other.isVisible(); }, 5000)) << "Escape closed the " << row.name;
  });
  if (HasFatalFailure()) return;
  QTest::qWait(PollChance);
  EXPECT_EQ(processEnds, 0) << "the program runs on after Escape closed the " << row.name;
  EXPECT_TRUE(form->Visible());

  ASSERT_TRUE(MainWindowHasTheKeyboard());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return processEnds == 1; }, 5000)) << "Escape in the main window ends the work";
}

INSTANTIATE_TEST_SUITE_P(Windows, KeysOfOtherWindows,
                         testing::Values(OtherWindow{"TrayMenu", "QMenu"},
                                         // "Выбрать указатель мыши"
                                         OtherWindow{"FileDialog", "QFileDialog", 1, 1, "Label12"},
                                         // "Выбрать цвет фона" of the reading text
                                         OtherWindow{"ColourDialog", "QColorDialog", 1, 2, "Label7"},
                                         // "Изменить шрифт букв" of the reading text
                                         OtherWindow{"FontDialog", "QFontDialog", 1, 2, "Label10"}),
                         [](const testing::TestParamInfo<OtherWindow>& row) { return std::string(row.param.name); });

}  // namespace
