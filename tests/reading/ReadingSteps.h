#pragma once
// What the reading tests do to the main window, over either base fixture:
// the window after its start-up (AppFixture), or the same window shown with
// the user-input driver (StartedWindow). Texts are opened through the
// open-file dialog and the clipboard, the reading ticked, the numbers set as
// the bars of page 3.3 set them.

#include <gtest/gtest.h>

#include <QStringList>

#include "DialogProbe.h"
#include "TestFolders.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {

// The text of the вечер fixtures (UTF-8, UTF-8 with BOM, Windows-1251).
inline const QString EveningText = QStringLiteral("Мальчик долго читал книгу.\r\nОн читал её весь вечер.\r\n");

template <class Base>
class ReadingSteps : public Base {
 protected:
  Form1& F() { return *this->form; }
  reading::Reading& R() { return this->form->reading; }

  // Runs a page handler as the item dispatch and the inset rows do.
  void Run(const char* handler) { ASSERT_TRUE(F().dialog.handlers.Run(QString::fromLatin1(handler))) << handler; }

  static QString Fixture(const QString& name) { return support::FixturePath(QStringLiteral("reading/") + name); }

  // "Открыть читаемый файл" with the file chosen in the dialog.
  void OpenFile(const QString& path) {
    this->services.fileDialog.Answer(path);
    Run("OpenMenu1316TMN2");
  }

  // Opens the clipboard text: source "Из буфера обмена", then the open item.
  void OpenClipboard(const QString& text) {
    this->services.clipboard.text = text;
    Run("OpenMenu1309TMN2");
    Run("OpenMenu1316TMN2");
  }

  void Tick() { F().ReadTimer.Tick(); }

  // The window's caption after each of `ticks` ticks.
  QStringList Windows(int ticks) {
    QStringList windows;
    for (int i = 0; i < ticks; ++i) {
      Tick();
      windows << F().Label19.Caption();
    }
    return windows;
  }

  // A number of characters per window as the characters bar of page 3.3
  // gives it.
  void SetChars(int chars) {
    F().HScroll1.SetMin(10);
    F().HScroll1.SetMax(5000);
    F().HScroll1.SetValue(chars);
    R().ChangeReadNumericData();
  }

  // A delay between windows as the delay bar of page 3.3 gives it.
  void SetDelay(int milliseconds) {
    F().HScroll3.SetMax(5000);
    F().HScroll3.SetValue(milliseconds);
    R().ChangeTimeNumericData();
  }

  // Page `page` of section 3 built in the dialog, as its header click and
  // page link leave it.
  void ShowReadingPage(int page) {
    F().panel.CurrentSection = 3;
    F().dialog.SectionPage[3] = page;
    DialogProbe::ShowPage(F().dialog, 3, page);
  }

  bool TimersRun() {
    const bool read = F().ReadTimer.Enabled();
    EXPECT_EQ(F().LocalTimeTimer.Enabled(), read);
    EXPECT_EQ(F().TotalTimeTimer.Enabled(), read);
    return read;
  }
};

}  // namespace readingtest
