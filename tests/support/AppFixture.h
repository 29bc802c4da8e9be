#pragma once
// Builds the real main window on the offscreen platform with scripted
// services and a private data root (see TestMain), and runs its start-up.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ScriptedPlatform.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace support {

class AppFixture : public ::testing::Test {
 protected:
  // Creates Form1 without running its start-up.
  Form1& Create() {
    form = std::make_unique<Form1>(services.Get());
    return *form;
  }
  // Creates Form1 and runs its start-up, as the program does.
  Form1& Start() {
    Create();
    form->RunLoad();
    return *form;
  }
  void TearDown() override {
    forms::Pacing::SetPassHook({});
    form.reset();
  }

  // Runs `action` once, between two passes of an animation loop, as soon as
  // `when` holds. The hook is removed again after each test.
  void OnceDuringPasses(std::function<bool()> when, std::function<void()> action) {
    auto done = std::make_shared<bool>(false);
    forms::Pacing::SetPassHook([when, action, done] {
      if (*done || !when()) return;
      *done = true;
      action();
    });
  }

  // Section s's controls on the task panel: header, button, inset, slots.
  const taskpanel::Section& Sec(int s) { return form->panel.Sections(s); }

  support::ScriptedPlatform services;
  std::unique_ptr<Form1> form;
  // The ends of the process, counted by the scripted process.
  int& processEnds = services.process.ends;
};

}  // namespace support
