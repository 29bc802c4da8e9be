#pragma once
// The started program with its dialog standing open on a chosen page, so
// that tests reach the dialog's controls with real gestures.

#include <QStringList>
#include <memory>

#include "AppFixture.h"
#include "OpenDialog.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "dialog/MenuCatalogue.h"
#include "forms/DoEvents.h"
#include "shell/Shell.h"

namespace dialogtest {

class OpenDialogFixture : public support::AppFixture {
 protected:
  Form1& Started() {
    Form1& f = Start();
    input = std::make_unique<support::UserInput>(f);
    EXPECT_TRUE(input->WindowShown()) << "the main window never came on the screen: no gesture can reach it";
    return f;
  }

  // The dialog open for `section` on its page `page`.
  void OpenOn(int section, int page) { support::OpenDialogOn(*form, section, page); }

  // Every line the action log holds, oldest first.
  QStringList LogLines() const {
    QStringList lines;
    for (const QString& line : ShellProbe::ERROR_STRING_N(form->shell))
      if (!line.isEmpty()) lines << line;
    return lines;
  }
  // The line as logged, with the second left out: "LABEL7\t\tCLICK".
  static QString WithoutSecond(const QString& line) { return line.section(QLatin1Char('\t'), 2); }
  QStringList LoggedEvents() const {
    QStringList events;
    for (const QString& line : LogLines()) events << WithoutSecond(line);
    return events;
  }

  std::unique_ptr<support::UserInput> input;
};

}  // namespace dialogtest
