#pragma once
// The started program with Qt's own file dialog in place of the scripted
// one, for the tests of what a real modal dialog does to the window.

#include <memory>

#include "../dialog/OpenDialogFixture.h"
#include "platform/Platform.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"

namespace appearancetest {

class QtsFileDialogFixture : public dialogtest::OpenDialogFixture {
 protected:
  // The program started with Qt's file dialog, and its colour dialog when
  // asked, its dialog open on page 1.1.
  void StartWithQtsFileDialog(bool andColourDialog = false) {
    real = std::make_unique<platform::Platform>(
        services.With({.fileDialog = &qtFileDialog, .colourDialog = andColourDialog ? &qtColourDialog : nullptr}));
    form = std::make_unique<Form1>(*real);
    form->RunLoad();
    input = std::make_unique<support::UserInput>(*form);
    ASSERT_TRUE(input->WindowShown());
    OpenOn(1, 1);
  }
  void TearDown() override {
    input.reset();
    OpenDialogFixture::TearDown();
  }

  platform::QtFileDialog qtFileDialog;
  platform::QtColourDialog qtColourDialog;
  std::unique_ptr<platform::Platform> real;
};

}  // namespace appearancetest
