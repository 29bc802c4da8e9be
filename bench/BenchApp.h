#pragma once
// What a benchmark of the whole window stands on: the application on the
// offscreen platform unless another is named, the interface's fonts, and a
// private data root for the program's files.

#include <QApplication>
#include <QTemporaryDir>

#include "forms/Font.h"

class BenchApp {
 public:
  BenchApp(int& argc, char** argv) : app_(argc, argv) { forms::InstallFontSubstitutes(); }

  // The data root to give the program (its platform's data place).
  QString DataRoot() const { return dataRoot_.path(); }

 private:
  static bool OffscreenUnlessNamed() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }

  // Set before the application reads it.
  bool platformChosen_ = OffscreenUnlessNamed();
  QApplication app_;
  QTemporaryDir dataRoot_;
};
