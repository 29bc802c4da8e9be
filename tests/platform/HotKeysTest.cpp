/*
 * Sends synthetic key events to real Qt windows and checks what KeyEventHotKeys reports when it is
 * polled. The window tests build a Window, attach a reader to its widget, activate the window,
 * send keys and then call AsyncKeyState. A read changes state, because it takes the latch of the
 * key it asks about, so the order of presses and reads is part of what is tested. The same flow is
 * repeated with the focus in a text input, with another window in front and with a popup open,
 * where the keys belong to someone else and must leave no trace.
 */
#include "platform/qt/KeyEventHotKeys.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

namespace platform {
namespace {

// The high bit says the key is down, the low bit that it was pressed since the last read. The
// casts give the signed values: 0x8001 is 32769 as an int but -32767 as a short.
constexpr short DownAndPressed = static_cast<short>(0x8001);
constexpr short DownOnly = static_cast<short>(0x8000);

// A main window with a button and a text input, shown and active.
struct Window {
  Window() {
    // The layout makes both children the widget's own, so they are destroyed with it and the raw
    // pointers below are never deleted.
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(button = new QPushButton(QStringLiteral("Кнопка")));
    layout->addWidget(input = new QLineEdit);
    widget.resize(200, 100);
  }
  // Shows the window, makes it the active one and focuses the button.
  bool Activate() {
    // Showing the widget also creates the native window that windowHandle() returns, so Press,
    // Release and Click need Activate() first. The focus is set last because
    // QApplication::focusWidget() reports a widget only in an active window. It goes to the button
    // since keys typed into the input are not hot keys.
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

// One hot key from both sides: the Qt key sent to the window and the number AsyncKeyState is asked
// for.
struct KeyCase {
  Qt::Key qtKey;
  int virtualKey;
};
const KeyCase hotKeys[] = {{Qt::Key_Escape, HotKeys::Escape}, {Qt::Key_Space, HotKeys::Space}};

TEST(KeyEventHotKeys, AKeyIsDownWhileHeldAndLatchedUntilTheNextRead) {
  Window window;
  // Declared after the window, so the reader is destroyed before the widget it watches.
  KeyEventHotKeys keys(&window.widget);
  ASSERT_TRUE(window.Activate());
  for (const KeyCase& k : hotKeys) {
    SCOPED_TRACE(k.virtualKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 0);
    window.Press(k.qtKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), DownAndPressed);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), DownOnly);  // the read took the latch
    window.Release(k.qtKey);
    // Zero and not 1: the first read after the press had already taken the latch, and the release
    // adds none.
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
  // Escape's latch outlives the other keys' clicks and the reads of other codes; only a read of
  // Escape takes it.
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 1);
}

TEST(KeyEventHotKeys, KeysTypedIntoATextInputAreTheInputs) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  ASSERT_TRUE(window.Activate());
  // Activate() left the focus on the button, so it has to be moved after that call.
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

  // The reader has just read 0, so the 1 below can come only from the click made after the switch.
  keys.Watch(&other.widget);
  other.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 1);
}

TEST(KeyEventHotKeys, NothingIsLatchedWhileTheWindowIsNotActive) {
  Window window;
  bool active = false;
  // The callback captures by reference, so changing the flag later reaches the reader. Qt's own
  // window is active throughout, so the 0 below comes from the callback's answer.
  KeyEventHotKeys keys(&window.widget, [&] { return active; });
  ASSERT_TRUE(window.Activate());
  window.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 0);
  active = true;
  window.Click(Qt::Key_Escape);
  EXPECT_EQ(keys.AsyncKeyState(HotKeys::Escape), 1);
}

// A popup of the watched window takes the keyboard while the window stays
// the active one; the keys that come to the window then are the popup's.
struct PopupCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Opens the popup over the window and returns it.
  std::function<QWidget*(Window&)> open;
};

// Without this overload gtest would print the struct as raw bytes in its messages.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class KeysOfAPopup : public testing::TestWithParam<PopupCase> {};

TEST_P(KeysOfAPopup, AreThePopupsAndTheHotKeysWorkOnceItIsGone) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  ASSERT_TRUE(window.Activate());
  for (const KeyCase& k : hotKeys) {
    SCOPED_TRACE(k.virtualKey);
    // Puts the focus back on the button, since the popup of the round before may have left it
    // elsewhere.
    ASSERT_TRUE(window.Activate());
    QWidget* popup = GetParam().open(window);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == popup; }, 5000));
    ASSERT_EQ(QApplication::activeWindow(), &window.widget) << "the window stays the active one";
    // The key comes to the window, which hands it to the popup.
    window.Click(k.qtKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 0);
    // The read above would have taken a latch, so this shows that the key does not count as held
    // either.
    EXPECT_FALSE(keys.AnythingToRead());
    // Escape closes either popup, Space chooses in a combo box's list.
    if (QApplication::activePopupWidget()) popup->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
  }

  ASSERT_TRUE(window.Activate());
  for (const KeyCase& k : hotKeys) {
    SCOPED_TRACE(k.virtualKey);
    window.Click(k.qtKey);
    EXPECT_EQ(keys.AsyncKeyState(k.virtualKey), 1) << "once the popup is gone the key is a hot key again";
  }
}

INSTANTIATE_TEST_SUITE_P(Popups, KeysOfAPopup,
                         testing::Values(PopupCase{"Menu",
                                                   [](Window& window) -> QWidget* {
                                                     auto* menu = new QMenu(&window.widget);
                                                     menu->addAction(QStringLiteral("Восстановить окно программы"));
                                                     menu->addAction(QStringLiteral("Выйти из программы"));
                                                     // popup() returns at once; exec() would run its own
                                                     // event loop and the test could not go on to send
                                                     // the key.
                                                     menu->popup(window.widget.mapToGlobal(QPoint(10, 10)));
                                                     return menu;
                                                   }},
                                         PopupCase{"ComboBoxList",
                                                   [](Window& window) -> QWidget* {
                                                     auto* combo = new QComboBox(&window.widget);
                                                     combo->addItems({QStringLiteral("один"), QStringLiteral("два")});
                                                     // A child added to a window already on screen stays
                                                     // hidden until it is shown.
                                                     combo->show();
                                                     combo->showPopup();
                                                     // The list is a widget internal to the combo box, so
                                                     // it is found as the active popup; null here means
                                                     // it did not open, and the test stops on that.
                                                     return QApplication::activePopupWidget();
                                                   }}),
                         [](const testing::TestParamInfo<PopupCase>& row) { return std::string(row.param.name); });

TEST(KeyEventHotKeys, TheyHaveSomethingToReadOnlyWhileAKeyIsDownOrLatchedAndAPressWakesThePoll) {
  Window window;
  KeyEventHotKeys keys(&window.widget);
  int wakes = 0;
  keys.SetWake([&] { ++wakes; });
  ASSERT_TRUE(window.Activate());
  for (const KeyCase& k : hotKeys) {
    SCOPED_TRACE(k.virtualKey);
    // Counted afresh for each key: Press makes it 1, Release adds nothing, and the Click makes it
    // 2.
    wakes = 0;
    EXPECT_FALSE(keys.AnythingToRead());
    window.Click(Qt::Key_A);  // not a hot key
    EXPECT_FALSE(keys.AnythingToRead());
    EXPECT_EQ(wakes, 0);

    window.Press(k.qtKey);
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(keys.AnythingToRead());
    // Read only to take the latch, so that what remains to read is the held key alone.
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
  // This attribute is the sole difference between the editor and the plain widget, so it alone
  // decides their answers.
  editor.setAttribute(Qt::WA_InputMethodEnabled);
  EXPECT_TRUE(KeyEventHotKeys::IsTextInput(&line));
  EXPECT_TRUE(KeyEventHotKeys::IsTextInput(&editor));
  EXPECT_FALSE(KeyEventHotKeys::IsTextInput(&button));
  EXPECT_FALSE(KeyEventHotKeys::IsTextInput(&plain));
  // Null is a valid argument, as QApplication::focusWidget() returns it when nothing has the
  // focus.
  EXPECT_FALSE(KeyEventHotKeys::IsTextInput(nullptr));
}

}  // namespace
}  // namespace platform
