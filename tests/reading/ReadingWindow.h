#pragma once
// The shown main window for reading tests that act through real gestures:
// the section-3 header opens the dialog on page 3.2, whose items open,
// close, pause and resume a text.

#include "ReadingSteps.h"
#include "StartedWindow.h"
#include "dialog/Dialog.h"

namespace readingtest {

class ReadingWindow : public ReadingSteps<support::StartedWindow> {
 protected:
  void SetUp() override {
    StartedWindow::SetUp();
    // Long enough that no real tick falls into a gesture or an animation:
    // the tests tick the reading themselves.
    SetDelay(5000);
    SetChars(15);
  }

  bool DialogClosed() { return !F().Picture6.Visible() && F().Picture6.Width() == 60; }

  // The dialog open on page 3.2, by a click on section 3's header.
  void OpenReadingControl() {
    F().dialog.SectionPage[3] = 2;
    ClickHeader(3);
    ASSERT_TRUE(DialogOpen());
    ASSERT_EQ(F().Label6.Caption(), QStringLiteral("Управление чтением"));
  }

  // The open item of page 3.2 clicked, the file chosen in the dialog.
  void ClickOpenItem(const QString& path) {
    ASSERT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
    services.fileDialog.Answer(path);
    input->Click(F().Label16);
  }
};

}  // namespace readingtest
