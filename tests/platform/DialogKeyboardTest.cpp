// Each of the program's dialogs, closed with Escape on an X server without a
// window manager, leaves the keyboard with the window that opened it: the
// window its parent names, or, without a parent, the window that had the
// keyboard as it opened. No manager gives it back there; the X server alone
// would give it to the desktop's root. The real dialogs on a real window, the
// key pressed through the X server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "InChild.h"
#include "OwnXServer.h"
#include "TestFolders.h"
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

// In the test process: runs the case again in a child on an X server of its
// own with no window manager, and returns true. In the child: false, and the
// case's steps run there.
bool RanOnABareServer(std::chrono::seconds limit) {
  if (support::IsChild()) return false;
  const support::OwnXServer bare;
  if (bare.Display().isEmpty()) {
    ADD_FAILURE() << "no X server of the test's own: " << bare.Error().toStdString();
    return true;
  }
  const support::OnDisplay onBare(bare.Display());
  support::RanInChild(limit);
  return true;
}

class DialogKeyboard : public testing::TestWithParam<Opening> {};

TEST_P(DialogKeyboard, GoesBackToTheWindowThatOpenedItWithoutAWindowManager) {
  using namespace std::chrono_literals;
  if (RanOnABareServer(60s)) return;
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

// The file dialog's own message box ("file not found"), which Qt's dialog
// opens itself, closed with Return: the file dialog has the keyboard again,
// and Ctrl+A, the corrected path and Return choose the file. Typed through
// the X server, as a user types.
TEST(FileDialogsOwnBox, GivesTheKeyboardBackToTheFileDialogWithoutAWindowManager) {
  using namespace std::chrono_literals;
  if (RanOnABareServer(90s)) return;
  const QString folder = support::TestFolder() + QStringLiteral("/pictures");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString right = folder + QStringLiteral("/right.png");
  QFile file(right);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  support::XKeyboard keyboard(qEnvironmentVariable("DISPLAY"));
  ASSERT_TRUE(keyboard.Open());
  QWidget window;
  window.resize(640, 480);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The user's steps, each once the window it needs has the keyboard.
  enum Step { TypeMissing, CloseTheBox, TypeCorrected, Done } step = TypeMissing;
  bool boxSeen = false, keyboardBack = false;
  QElapsedTimer waiting;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* files = qobject_cast<QFileDialog*>(modal);
    switch (step) {
      case TypeMissing:
        if (!files || QApplication::activeWindow() != files) return;
        EXPECT_TRUE(keyboard.Type(folder + QStringLiteral("/missing.png")));
        EXPECT_TRUE(keyboard.Key(XK_Return));
        step = CloseTheBox;
        break;
      case CloseTheBox:
        if (!qobject_cast<QMessageBox*>(modal) || QApplication::activeWindow() != modal) return;
        boxSeen = true;
        EXPECT_TRUE(keyboard.Key(XK_Return));
        step = TypeCorrected;
        waiting.start();
        break;
      case TypeCorrected:
        if (!files) return;
        if (QApplication::activeWindow() != files || keyboard.Focus() != files->winId()) {
          if (waiting.elapsed() < 10000) return;
          files->reject();  // the keys would go nowhere: the user gives up
          step = Done;
          return;
        }
        keyboardBack = true;
        EXPECT_TRUE(keyboard.ControlKey(XK_a));
        EXPECT_TRUE(keyboard.Type(right));
        // The name box's completion shows the file as it is typed; Return
        // takes it, and the next Return opens it.
        EXPECT_TRUE(keyboard.Key(XK_Return));
        step = Done;
        waiting.start();
        break;
      case Done:
        if (files && waiting.isValid() && waiting.elapsed() > 2000) {
          EXPECT_TRUE(keyboard.Key(XK_Return));
          waiting.start();
        }
        break;
    }
  });
  poll.start(20);
  const auto chosen = QtFileDialog(&window).GetOpenFileName({QStringLiteral("Открыть"), {}, {}});
  poll.stop();
  EXPECT_TRUE(boxSeen) << "the dialog told that the file is not there";
  EXPECT_TRUE(keyboardBack) << "the file dialog has the keyboard again";
  EXPECT_EQ(chosen.value_or(QString()), right);
}

}  // namespace
}  // namespace platform
