// Popup menus, and the error boundary at every event dispatch.

#include <QTest>
#include <QWidget>

#include "FormFixture.h"
#include "forms/DoEvents.h"
#include "forms/EventGuard.h"

namespace formstest {
namespace {

// Checks what happens around handlers that run inside another call: a menu being shown, a click or
// tick whose handler throws, and a form being closed. The tests attach lambdas, trigger them by
// simulated input, the event loop or a direct call, and then read what they recorded. Locals are
// captured by reference, so a test can steer a handler between two steps.
TEST_F(FormTest, APopupMenuRaisesTheChosenItemsClickBeforeShowReturns) {
  forms::PopupMenu& menu = form->AddMenu(QStringLiteral("ErrorText"));
  menu.AddItem(QStringLiteral("Copy"), QStringLiteral("Копировать")).Click = [&] { log.Add(QStringLiteral("Copy")); };
  menu.AddItem(QStringLiteral("ErrorTextLine"), QStringLiteral("-"));
  menu.AddItem(QStringLiteral("SelectAll"), QStringLiteral("Выделить всё")).Click = [&] {
    log.Add(QStringLiteral("SelectAll"));
  };
  Input();
  // The choice is arranged before Show, because Show returns only after the chosen item's Click
  // has run.
  support::UserInput::ChooseInNextPopup(QStringLiteral("Выделить всё"));
  menu.Show(form->Widget()->mapToGlobal(QPoint(50, 50)));
  log.Add(QStringLiteral("returned"));
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("SelectAll"), QStringLiteral("returned")}));

  // A disabled item cannot be chosen.
  menu.Item(QStringLiteral("Copy")).Enabled = false;
  support::UserInput::ChooseInNextPopup(QStringLiteral("Копировать"));
  menu.Show(form->Widget()->mapToGlobal(QPoint(50, 50)));
  // Still the two lines of the first showing: Copy was not added.
  EXPECT_EQ(log.lines.size(), 2);
}

TEST_F(FormTest, AnExceptionInAHandlerLeavesTheProgramRunning) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label7"), *form);
  label.Move(0, 0, 1500, 600);
  int clicks = 0;
  label.Click = [&] {
    ++clicks;
    throw std::runtime_error("broken handler");
  };
  forms::Timer& timer = form->AddTimer(QStringLiteral("WorkTimeTimer"));
  int ticks = 0;
  timer.Tick = [&] {
    ++ticks;
    throw 42;  // not even an exception class
  };
  timer.SetInterval(1);
  timer.SetEnabled(true);

  // Only the difference from this count matters: two clicks and at least two ticks give 4 or more.
  const long long before = forms::CaughtErrorCount();
  Input().Click(label);
  Input().Click(label);
  // Two ticks of a millisecond, however late a busy machine gives them.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000)) << ticks << " ticks";
  EXPECT_EQ(clicks, 2);
  EXPECT_GE(forms::CaughtErrorCount() - before, 4);
}

TEST_F(FormTest, UnloadCanBeCancelledAndTellsWhoClosed) {
  std::vector<int> modes;
  int cancel = 1;
  form->QueryUnload = [&](int& Cancel, int mode) {
    modes.push_back(mode);
    // Reads the local at the time of the call: 1 refuses the first close, and 0 lets the second go
    // on to Unload.
    Cancel = cancel;
  };
  bool unloaded = false;
  form->Unload = [&](int&) { unloaded = true; };
  form->Show();
  form->Close();
  EXPECT_TRUE(form->Widget()->isVisible());
  EXPECT_FALSE(unloaded);
  cancel = 0;
  form->Widget()->close();  // as the window's close button does
  EXPECT_FALSE(form->Widget()->isVisible());
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(modes, (std::vector<int>{forms::UnloadByCode, forms::UnloadByUser}));
}

}  // namespace
}  // namespace formstest
