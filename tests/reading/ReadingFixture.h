#pragma once
// The main window after its real start-up, with helpers that open texts
// through the open-file dialog and the clipboard and tick the reading.

#include <QStringList>

#include "AppFixture.h"
#include "TestFolders.h"

namespace readingtest {

// The text of the вечер fixtures (UTF-8, UTF-8 with BOM, Windows-1251).
inline const QString EveningText = QStringLiteral("Мальчик долго читал книгу.\r\nОн читал её весь вечер.\r\n");

class ReadingFixture : public support::AppFixture {
 protected:
  void SetUp() override { Start(); }

  Form1& F() { return *form; }
  reading::Reading& R() { return form->reading; }

  // Runs a page handler as the item dispatch and the inset rows do.
  void Run(const char* handler) { ASSERT_TRUE(F().dialog.handlers.Run(QString::fromLatin1(handler))) << handler; }

  static QString Fixture(const QString& name) { return support::FixturePath(QStringLiteral("reading/") + name); }

  // "Открыть читаемый файл" with the file chosen in the dialog.
  void OpenFile(const QString& path) {
    services.fileDialog.Answer(path);
    Run("OpenMenu1316TMN2");
  }

  // Opens the clipboard text: source "Из буфера обмена", then the open item.
  void OpenClipboard(const QString& text) {
    services.clipboard.text = text;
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

  // Page `page` of section 3 built in the dialog, as its header click and
  // page link leave it.
  void ShowReadingPage(int page) {
    F().panel.CurrentSection = 3;
    F().dialog.SectionPage[3] = page;
    F().dialog.ShowPage(3, page);
  }

  bool TimersRun() {
    const bool read = F().ReadTimer.Enabled();
    EXPECT_EQ(F().LocalTimeTimer.Enabled(), read);
    EXPECT_EQ(F().TotalTimeTimer.Enabled(), read);
    return read;
  }
};

}  // namespace readingtest
