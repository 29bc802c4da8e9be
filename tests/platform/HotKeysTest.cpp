#include "platform/qt/KeyEventHotKeys.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {
namespace {

constexpr short DownAndPressed = static_cast<short>(0x8001);
constexpr short DownOnly = static_cast<short>(0x8000);

// A main window with a button and a text input, shown and active.
struct Window {
  Window() {
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(button = new QPushButton(QStringLiteral("Кнопка")));
    layout->addWidget(input = new QLineEdit);
    widget.resize(200, 100);
  }
  // Shows the window, makes it the active one and focuses the button.
  bool Activate() {
    widget.show();
    widget.activateWindow();
    QApplication::setActiveWindow(&widget);
    if (!QTest::qWaitForWindowActive(&widget)) return false;
    button->setFocus();
    return QApplication::focusWidget() == button;
  }
  // Key events enter at the window, as the desktop delivers them.
  void Press(Qt::Key key) { QTest::keyPress(widget.windowHandle(), key); }
  void Release(Qt::Key key) { QTest::keyRelease(widget.windowHandle(), key); }
  void Click(Qt::Key key) { QTest::keyClick(widget.windowHandle(), key); }

  QWidget widget;
  QPushButton* button;
  QLineEdit* input;
};

struct KeyCase {
  Qt::Key qtKey;
  int virtualKey;
};
const KeyCase hotKeys[] = {{Qt::Key_Escape, HotKeys::Escape}, {Qt::Key_Space, HotKeys::Space}};

TEST(KeyEventHotKeys, AKeyIsDownWhileHeldAndLatchedUntilTheNextRead) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  ASSERT_TRUE(window.Activate());
  for (const KeyCase& k : hotKeys) {
    SCOPED_TRACE(k.virtualKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 0);
    window.Press(k.qtKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), DownAndPressed);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), DownOnly);  // the read took the latch
    window.Release(k.qtKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 0);

    window.Click(k.qtKey);  // pressed and let go between two reads
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 1);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 0);
  }
}

TEST(KeyEventHotKeys, EachKeyKeepsItsOwnStateAndOtherKeysAreIgnored) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  ASSERT_TRUE(window.Activate());
  window.Click(Qt::Key_Escape);
  window.Click(Qt::Key_A);
  window.Click(Qt::Key_Return);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Space), 0);
  EXPECT_EQ(keys.AsyncKeyState('A'), 0);
  EXPECT_EQ(keys.AsyncKeyState(13), 0);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 1);
}

TEST(KeyEventHotKeys, KeysTypedIntoATextInputAreTheInputs) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  ASSERT_TRUE(window.Activate());
  window.input->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), window.input);
  window.Click(Qt::Key_Space);
  window.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Space), 0);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 0);
  EXPECT_EQ(window.input->text(), QStringLiteral(" "));  // the input still got its key
}

TEST(KeyEventHotKeys, OnlyTheWatchedWindowCountsUnlessNoneIsGiven) {
  Window watched;
  Window other;
  KeyEventHotKeys keys(&watched.widget);
  KeyEventHotKeys anyWindow;
  ASSERT_TRUE(other.Activate());
  other.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 0);
  EXPECT_EQ(anyWindow.AsyncKeyState(HotKeys::Escape), 1);

  keys.Watch(&other.widget);
  other.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 1);
}

TEST(KeyEventHotKeys, NothingIsLatchedWhileTheWindowIsNotActive) {
  Window window;
  bool active = false;
  KeyEventHotKeys keys(&window.widget, [&] { return active; });
  ASSERT_TRUE(window.Activate());
  window.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 0);
  active = true;
  window.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 1);
}

TEST(KeyEventHotKeys, TheyHaveSomethingToReadOnlyWhileAKeyIsDownOrLatchedAndAPressWakesThePoll) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  int wakes = 0;
  keys.SetWake([&] { ++wakes; });
  ASSERT_TRUE(window.Activate());
  for (const KeyCase& k : hotKeys) {
    SCOPED_TRACE(k.virtualKey);
    wakes = 0;
    EXPECT_FALSE(keys.AnythingToRead());
    window.Click(Qt::Key_A);  // not a hot key
    EXPECT_FALSE(keys.AnythingToRead());
    EXPECT_EQ(wakes, 0);

    window.Press(k.qtKey);
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(keys.AnythingToRead());
    keys.AsyncKeyState(k.virtualKey);
    EXPECT_TRUE(keys.AnythingToRead()) << "the key is still down";
    window.Release(k.qtKey);
    EXPECT_FALSE(keys.AnythingToRead());

    window.Click(k.qtKey);  // pressed and let go between two reads
    EXPECT_EQ(wakes, 2);
    EXPECT_TRUE(keys.AnythingToRead()) << "the press is latched";
    keys.AsyncKeyState(k.virtualKey);
    EXPECT_FALSE(keys.AnythingToRead());
  }
  // A key typed into a text input is the input's: nothing to wake for.
  wakes = 0;
  window.input->setFocus();
  window.Click(Qt::Key_Space);
  EXPECT_EQ(wakes, 0);
  EXPECT_FALSE(keys.AnythingToRead());
}

TEST(KeyEventHotKeys, TextInputsAreToldFromOtherWidgets) {
  QLineEdit line;
  QPushButton button;
  QWidget plain;
  QWidget editor;
  editor.setAttribute(Qt::WA_InputMethodEnabled);
  EXPECT_TRUE(KeyEventHotKeys::IsTextInput(&line));
  EXPECT_TRUE(KeyEventHotKeys::IsTextInput(&editor));
  EXPECT_FALSE(KeyEventHotKeys::IsTextInput(&button));
  EXPECT_FALSE(KeyEventHotKeys::IsTextInput(&plain));
  EXPECT_FALSE(KeyEventHotKeys::IsTextInput(nullptr));
}

}  // namespace
}  // namespace platform
