#pragma once
// The main window after its real start-up, shown, with the user-input
// driver ready, and a hook between the passes of the animation loops that
// is removed again after each test.

#include <functional>
#include <memory>

#include "AppFixture.h"
#include "HeaderClicks.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "forms/DoEvents.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace support {

class StartedWindow : public AppFixture {
 protected:
  void SetUp() override {
    Start();
    input = std::make_unique<UserInput>(*form);
    ASSERT_TRUE(input->WindowShown()) << "the main window never came on the screen: no gesture can reach it";
  }
  void TearDown() override {
    input.reset();
    AppFixture::TearDown();
  }

  Form1& F() { return *form; }

  // Where the dialog stands beside the task panel, and level with a header.
  double AnchorLeft() { return F().Picture1.Left() + F().Picture1.Width() + 120; }
  double AnchorTop(int s) { return Sec(s).header->Top() + F().Picture1.Top() - 120; }

  // A click on section s's button: opens, closes or moves the dialog.
  void ClickHeader(int s) { support::ClickHeader(*input, F(), s); }
  bool DialogOpen() { return support::DialogOpen(F()); }
  // The dialog opened on page p of section s by a click on the header.
  void OpenPage(int s, int p) { support::OpenPage(*input, F(), s, p); }

  // The last action-log line ends with this control name, TABs and word.
  bool Logged(const char* tail) { return ShellProbe::ERROR_STRING(F().shell).endsWith(QString::fromUtf8(tail)); }

  std::unique_ptr<UserInput> input;
};

}  // namespace support
