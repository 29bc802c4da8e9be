// Each of the program's dialogs, closed with Escape on an X server without a
// window manager, leaves the keyboard with the window that opened it: the
// window its parent names, or, without a parent, the window that had the
// keyboard as it opened. No manager gives it back there; the X server alone
// would give it to the desktop's root. A dialog closed from outside (a task
// bar's "close") gives the keyboard back only when it had it: while another
// program has it, it stays there. The real dialogs on a real window, the keys
// pressed through the X server, the other program a client of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "OnOwnDesktop.h"
#include "TestFolders.h"
#include "WhenShown.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtFontDialog.h"
#include "platform/qt/QtMessageBox.h"

#include "XKeyboard.h"
#include "XMouse.h"
#include "XOtherProgram.h"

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

// The program's window, shown with the keyboard, as the program's window
// takes it when it shows.
void ShowWithTheKeyboard(QWidget& window) {
  window.resize(640, 480);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window had the keyboard";
}

class DialogKeyboard : public testing::TestWithParam<Opening> {};

TEST_P(DialogKeyboard, GoesBackToTheWindowThatOpenedItWithoutAWindowManager) {
  using namespace std::chrono_literals;
  if (support::RanOnOwnDesktop(60s)) return;
  const Opening& row = GetParam();
  support::XKeyboard keyboard(qEnvironmentVariable("DISPLAY"));
  ASSERT_TRUE(keyboard.Open());
  QWidget window;
  ShowWithTheKeyboard(window);
  if (HasFatalFailure()) return;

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

const Opening kDialogs[] = {
    Opening{
        "MessageBox",
        [](QWidget* parent) { QtMessageBox(parent).Tell(QStringLiteral("Ладовир 2"), QStringLiteral("Сообщение")); },
        true},
    Opening{"FileDialog",
            [](QWidget* parent) {
              EXPECT_FALSE(QtFileDialog(parent).GetOpenFileName({QStringLiteral("Открыть"), {}, {}}));
            },
            true},
    // The program gives the colour and font dialogs no parent.
    Opening{"ColourDialog", [](QWidget* parent) { EXPECT_FALSE(QtColourDialog(parent).ChooseColour(0x00FF00, {})); },
            false},
    Opening{"FontDialog",
            [](QWidget* parent) {
              FontChoice seed;
              seed.name = QStringLiteral("DejaVu Sans");
              seed.size = 12;
              EXPECT_FALSE(QtFontDialog(parent).ChooseFont(seed));
            },
            false}};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeyboard, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<Opening>& row) { return std::string(row.param.name); });

// The file dialog's own message box ("file not found"), which Qt's dialog
// opens itself, closed with Return: the file dialog has the keyboard again,
// and Ctrl+A, the corrected path and Return choose the file. Typed through
// the X server, as a user types.
TEST(FileDialogsOwnBox, GivesTheKeyboardBackToTheFileDialogWithoutAWindowManager) {
  using namespace std::chrono_literals;
  if (support::RanOnOwnDesktop(90s)) return;
  const QString folder = support::TestFolder() + QStringLiteral("/pictures");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString right = folder + QStringLiteral("/right.png");
  QFile file(right);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  support::XKeyboard keyboard(qEnvironmentVariable("DISPLAY"));
  ASSERT_TRUE(keyboard.Open());
  QWidget window;
  ShowWithTheKeyboard(window);
  if (HasFatalFailure()) return;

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

// A dialog closed from outside, as a task bar's "close" asks it, on a bare
// X server and under a window manager (openbox). `dialog` is one of the
// program's dialogs, or with `box` the box the file dialog opens itself
// ("file not found") over it. When another program took the keyboard from
// the dialog first, as a terminal the user clicked into does, it keeps it;
// else the window the dialog was opened over gets it.
struct OutsideClose {
  const char* desktop;
  QStringList windowManager;
  Opening dialog;
  bool box;
  bool otherProgramTypes;
};

std::string RowName(const OutsideClose& c) {
  return std::string(c.desktop) + (c.box ? "FileDialogsOwnBox" : c.dialog.name) +
         (c.otherProgramTypes ? "WhileAnotherProgramHasTheKeyboard" : "WithTheKeyboard");
}

void PrintTo(const OutsideClose& c, std::ostream* os) { *os << RowName(c); }

std::vector<OutsideClose> OutsideCloses() {
  const std::pair<const char*, QStringList> desktops[] = {
      {"Bare", {}}, {"Openbox", {QStringLiteral("openbox"), QStringLiteral("--sm-disable")}}};
  std::vector<OutsideClose> rows;
  for (const auto& [desktop, windowManager] : desktops)
    for (const bool other : {false, true}) {
      for (const Opening& dialog : kDialogs) rows.push_back({desktop, windowManager, dialog, false, other});
      rows.push_back({desktop, windowManager, kDialogs[1], true, other});
    }
  return rows;
}

// Waits until the program's requests have reached the X server and been
// done, and a moment longer for whatever they set off: the keyboard has
// then gone wherever the program sent it.
void LetTheKeyboardSettle() {
  QCoreApplication::processEvents();
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 && x11->display()) XSync(x11->display(), False);
  QTest::qWait(500);
  if (x11 && x11->display()) XSync(x11->display(), False);
  QCoreApplication::processEvents();
}

class ClosedFromOutside : public testing::TestWithParam<OutsideClose> {};

TEST_P(ClosedFromOutside, GivesTheKeyboardBackOnlyWhenItHadIt) {
  using namespace std::chrono_literals;
  const OutsideClose& row = GetParam();
  if (support::RanOnOwnDesktop(90s, {.windowManager = row.windowManager})) return;
  const QString display = qEnvironmentVariable("DISPLAY");
  support::XKeyboard keyboard(display);
  support::XOtherProgram other(display);
  support::XMouse mouse(display);
  ASSERT_TRUE(keyboard.Open() && other.Open() && mouse.Open());
  QWidget window;
  ShowWithTheKeyboard(window);
  if (HasFatalFailure()) return;

  // The user's steps, each once the window it needs has the keyboard.
  enum Step { DialogUp, OtherTakes, Closing, Closed, Done } step = DialogUp;
  bool typed = false, dialogSeen = false, otherHadIt = false, otherKept = false, backToOver = false;
  QPointer<QWidget> target, over;
  QElapsedTimer since;
  since.start();
  bool busy = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (busy) return;
    busy = true;
    QWidget* modal = QApplication::activeModalWidget();
    switch (step) {
      case DialogUp:
        if (!modal || QApplication::activeWindow() != modal) break;
        if (row.box && !typed) {
          // A file that is not there, so that the file dialog opens its box.
          typed = true;
          EXPECT_TRUE(keyboard.Type(support::TestFolder() + QStringLiteral("/missing.png")));
          EXPECT_TRUE(keyboard.Key(XK_Return));
          break;
        }
        if (row.box && !qobject_cast<QMessageBox*>(modal)) break;
        target = modal;
        dialogSeen = true;
        over = modal->parentWidget() ? modal->parentWidget()->window() : &window;
        if (row.otherProgramTypes) {
          EXPECT_TRUE(other.TakeKeyboard()) << "the other program's window came up";
          step = OtherTakes;
        } else {
          step = Closing;
        }
        since.start();
        break;
      case OtherTakes:
        // Once the X server gives the keys to the other program; Qt may tell
        // the program a while later, and the close need not wait for it.
        if (!target || keyboard.Focus() != other.Id()) break;
        otherHadIt = true;
        // The user's hand goes back over the dialog, no button pressed, on
        // its way to the task bar: the program hears of the moves, and with
        // them of the X server's time, which a request for the keyboard
        // must not lag behind.
        mouse.MoveTo(target->geometry().center());
        mouse.MoveTo(target->geometry().center() + QPoint(5, 5));
        step = Closing;
        break;
      case Closing:
        if (target) other.Close(target->winId());
        step = Closed;
        since.start();
        break;
      case Closed:
        if (target && target->isVisible()) break;
        if (row.otherProgramTypes) {
          LetTheKeyboardSettle();
          otherKept = keyboard.Focus() == other.Id() && !QApplication::activeWindow();
        } else if (QApplication::activeWindow() == over && keyboard.Focus() == over->winId()) {
          backToOver = true;
        } else if (since.elapsed() < 10000) {
          break;
        }
        step = Done;
        break;
      case Done: break;
    }
    // What is still up once the case is done, or stuck, goes; so does the
    // file dialog under its box.
    if ((step == Done || since.elapsed() > 20000) && modal) {
      step = Done;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }
    busy = false;
  });
  poll.start(20);
  row.dialog.open(row.dialog.withParent ? &window : nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return step == Done; }, 30000));
  poll.stop();
  ASSERT_TRUE(dialogSeen) << "the dialog came up with the keyboard";

  if (row.otherProgramTypes) {
    ASSERT_TRUE(otherHadIt) << "the other program took the keyboard";
    EXPECT_TRUE(otherKept) << "the other program kept the keyboard as the dialog closed";
    // And after every dialog has closed.
    LetTheKeyboardSettle();
    EXPECT_EQ(keyboard.Focus(), other.Id()) << "the X server gives the keys to the other program";
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
  } else {
    EXPECT_TRUE(backToOver) << "the window the dialog was opened over got the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 10000))
        << "the window has the keyboard again";
    EXPECT_EQ(keyboard.Focus(), window.winId()) << "the X server gives the keys to the window";
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ClosedFromOutside, testing::ValuesIn(OutsideCloses()),
                         [](const testing::TestParamInfo<OutsideClose>& row) { return RowName(row.param); });

}  // namespace
}  // namespace platform
