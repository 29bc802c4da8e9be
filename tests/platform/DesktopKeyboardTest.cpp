// Where the X server sends the keys, as the program reads it before it takes
// the keyboard back after a dialog: the server's focus notes on a window, and
// whether the keys go to no window at all.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <optional>

#include "OnOwnDesktop.h"
#include "platform/qt/DesktopKeyboard.h"

#include <xcb/xproto.h>

#include "XOtherProgram.h"

namespace platform {
namespace {

struct NoteCase {
  const char* name;
  int type;  // XCB_FOCUS_IN or XCB_FOCUS_OUT
  int detail;
  int mode;
  std::optional<bool> came;  // nothing when the event is no move of the keyboard
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class FocusNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(FocusNotes, TellOnlyTheKeyboardComingAndGoing) {
  const NoteCase& row = GetParam();
  xcb_focus_in_event_t event{};
  // The server marks an event that a client sent with the top bit.
  event.response_type = uint8_t(row.type | 0x80);
  event.detail = uint8_t(row.detail);
  event.mode = uint8_t(row.mode);
  event.event = 4242;
  const std::optional<KeyboardNote> note = KeyboardNoteIn("xcb_generic_event_t", &event);
  ASSERT_EQ(note.has_value(), row.came.has_value());
  if (!note) return;
  EXPECT_EQ(note->window, WId(4242));
  EXPECT_EQ(note->came, *row.came);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, FocusNotes,
    testing::Values(
        NoteCase{"ComesFromAnotherWindow", XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL, true},
        NoteCase{"GoesToAnotherProgram", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL, false},
        NoteCase{"GoesToTheRoot", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_ANCESTOR, XCB_NOTIFY_MODE_NORMAL, false},
        NoteCase{"GoesWhileAWindowManagerHoldsTheKeys", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_NONLINEAR,
                 XCB_NOTIFY_MODE_WHILE_GRABBED, false},
        // A popup of the window (the file dialog's completion) grabs the
        // keyboard and lets it go: the window keeps it all along.
        NoteCase{"APopupGrabsTheKeys", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_GRAB, {}},
        NoteCase{"APopupLetsTheKeysGo", XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_UNGRAB, {}},
        NoteCase{"ThePointerOnlyLiesOverIt", XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_POINTER, XCB_NOTIFY_MODE_NORMAL, {}},
        NoteCase{"MovesIntoAWindowInside", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_INFERIOR, XCB_NOTIFY_MODE_NORMAL, {}},
        NoteCase{"AnotherEvent", XCB_KEY_PRESS, XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL, {}}),
    [](const testing::TestParamInfo<NoteCase>& row) { return std::string(row.param.name); });

TEST(FocusNotes, ComeOnlyFromTheXServer) {
  xcb_focus_in_event_t event{};
  event.response_type = XCB_FOCUS_IN;
  EXPECT_FALSE(KeyboardNoteIn("windows_generic_MSG", &event));
  EXPECT_FALSE(KeyboardNoteIn("xcb_generic_event_t", nullptr));
}

// On an X server of the test's own without a window manager: the keys go
// nowhere while the server gives them to the root, and somewhere once the
// program's window or another program's has them.
TEST(KeysGoNowhere, OnlyWhileNoWindowHasTheKeyboard) {
  using namespace std::chrono_literals;
  if (support::RanOnOwnDesktop(60s)) return;
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  support::XOtherProgram other(qEnvironmentVariable("DISPLAY"));
  ASSERT_TRUE(other.Open());
  EXPECT_TRUE(KeysGoNowhere()) << "a fresh server gives the keys to the root under the pointer";

  QWidget window;
  window.resize(320, 200);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_FALSE(KeysGoNowhere()) << "the program's window has the keyboard";

  ASSERT_TRUE(other.TakeKeyboard());
  ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, 10000));
  EXPECT_FALSE(KeysGoNowhere()) << "another program has the keyboard";
}

}  // namespace
}  // namespace platform
