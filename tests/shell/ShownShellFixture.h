#pragma once
// The shell's fixture with the main window shown and the user-input driver
// ready: for the tests that log in and open sections as the user does.

#include <memory>

#include "HeaderClicks.h"
#include "ShellFixture.h"
#include "UserInput.h"
#include "taskpanel/TaskPanel.h"

namespace shelltest {

class ShownShellFixture : public ShellFixture {
 protected:
  void SetUp() override {
    Start();
    input = std::make_unique<support::UserInput>(*form);
    ASSERT_TRUE(input->WindowShown()) << "the main window never came on the screen: no gesture can reach it";
  }
  void TearDown() override {
    input.reset();
    ShellFixture::TearDown();
  }

  Form1& F() { return *form; }
  // A click on section s's button: opens, closes or moves the dialog.
  void ClickHeader(int s) { support::ClickHeader(*input, F(), s); }
  bool DialogOpen() { return support::DialogOpen(F()); }

  std::unique_ptr<support::UserInput> input;
};

}  // namespace shelltest
