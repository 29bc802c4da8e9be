// Each of the program's dialogs, closed with Escape on an X server without a
// window manager, leaves the keyboard with the window that opened it: the
// window its parent names, or, without a parent, the window that had the
// keyboard as it opened. No manager gives it back there; the X server alone
// would give it to the desktop's root. The real dialogs on a real window, the
// key pressed through the X server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <functional>

#include "InChild.h"
#include "OwnXServer.h"
#include "WhenShown.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtFontDialog.h"
#include "platform/qt/QtMessageBox.h"

#include "XKeyboard.h"

namespace platform {
namespace {

struct Opening {
  const char* name;
  // Opens the dialog, a child of `parent` when one is given, and returns
  // once it has closed.
  std::function<void(QWidget* parent)> open;
  bool withParent;
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.name; }

class DialogKeyboard : public testing::TestWithParam<Opening> {};

TEST_P(DialogKeyboard, GoesBackToTheWindowThatOpenedItWithoutAWindowManager) {
  using namespace std::chrono_literals;
  if (!support::IsChild()) {
    const support::OwnXServer bare;
    ASSERT_FALSE(bare.Display().isEmpty()) << bare.Error().toStdString();
    const support::OnDisplay onBare(bare.Display());
    support::RanInChild(60s);
    return;
  }
  const Opening& row = GetParam();
  support::XKeyboard keyboard(qEnvironmentVariable("DISPLAY"));
  ASSERT_TRUE(keyboard.Open());
  QWidget window;
  window.resize(640, 480);
  window.show();
  window.activateWindow();  // as the program's window takes it when it shows
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window had the keyboard";

  bool pressed = false;
  support::WhenShown<QDialog>([&](QDialog& dialog) {
    // Once the dialog has the keyboard, as the user's key finds it.
    if (pressed || QApplication::activeWindow() != &dialog) return;
    pressed = true;
    EXPECT_TRUE(keyboard.Key(XK_Escape));
  });
  row.open(row.withParent ? &window : nullptr);
  ASSERT_TRUE(pressed) << "the " << row.name << " came up with the keyboard";

  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 10000))
      << "the window has the keyboard again";
  EXPECT_EQ(keyboard.Focus(), window.winId()) << "the X server gives the keys to the window";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeyboard,
    testing::Values(Opening{"MessageBox",
                            [](QWidget* parent) {
                              QtMessageBox(parent).Tell(QStringLiteral("Ладовир 2"), QStringLiteral("Сообщение"));
                            },
                            true},
                    Opening{"FileDialog",
                            [](QWidget* parent) {
                              EXPECT_FALSE(QtFileDialog(parent).GetOpenFileName({QStringLiteral("Открыть"), {}, {}}));
                            },
                            true},
                    // The program gives the colour and font dialogs no parent.
                    Opening{"ColourDialog",
                            [](QWidget* parent) { EXPECT_FALSE(QtColourDialog(parent).ChooseColour(0x00FF00, {})); },
                            false},
                    Opening{"FontDialog",
                            [](QWidget* parent) {
                              FontChoice seed;
                              seed.name = QStringLiteral("DejaVu Sans");
                              seed.size = 12;
                              EXPECT_FALSE(QtFontDialog(parent).ChooseFont(seed));
                            },
                            false}),
    [](const testing::TestParamInfo<Opening>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace platform
