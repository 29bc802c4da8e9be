#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "FileDialogAnswer.h"
#include "HeaderClicks.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "TestFolders.h"
#include "UserInput.h"
#include "WhenShown.h"
#include "dialog/Dialog.h"
#include "platform/DialogSettingsPlace.h"
#include "platform/qt/SystemPlatform.h"
#include "shell/Shell.h"

namespace {

using storage::Variant;

class EndOfWorkTest : public shelltest::ShellFixture {
 protected:
  // Every entry of System, folders and hidden ones included.
  QStringList SystemFiles() const {
    return QDir(DataFolder() + QStringLiteral("/System"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
};

TEST_F(EndOfWorkTest, TheItemEndsCleanlyAndSavesTheAuthenticatedUser) {
  Form1& f = Start();
  f.shell.UserName = QStringLiteral("Anna");
  ShellProbe::SetAuthenticated(f.shell, true);
  QDir().mkpath(ShellProbe::UserFolder(f.shell));
  f.shell.LogAction(QStringLiteral("Label11"), false, QStringLiteral("CLICK"));
  f.dialog.SectionPage[4] = 3;
  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1211SMN1")));
  EXPECT_EQ(processEnds, 1);
  EXPECT_EQ(SystemFiles(), QStringList{QStringLiteral("WorkTime")});
  EXPECT_EQ(GetRecord(ShellProbe::SettingsPath(f.shell), 128, 7), Variant::Integer(3));
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.HotKeyTimer.Enabled());
  EXPECT_FALSE(f.WorkTimeTimer.Enabled());
  EXPECT_EQ(services.pointer.restores, 1);
  // The guard goes with the process, not before it.
  EXPECT_EQ(services.instanceGuard.releases, 0);
}

TEST_F(EndOfWorkTest, AUserWhoNeverGaveThePasswordKeepsTheSavedLayout) {
  Form1& f = Start();
  f.shell.UserName = QStringLiteral("Boris");
  ShellProbe::SetAuthenticated(f.shell, false);
  QDir().mkpath(ShellProbe::UserFolder(f.shell));
  PutRecords(ShellProbe::SettingsPath(f.shell), 128, {{1, Variant::Integer(1)}, {4, Variant::Integer(2)}});
  f.shell.EndWork();
  EXPECT_EQ(GetRecord(ShellProbe::SettingsPath(f.shell), 128, 4), Variant::Integer(2));
  EXPECT_EQ(processEnds, 1);
}

TEST_F(EndOfWorkTest, AFailedSaveDoesNotStopTheEnd) {
  Form1& f = Start();
  f.shell.UserName = QStringLiteral("Vera");  // no folder: the save fails
  ShellProbe::SetAuthenticated(f.shell, true);
  f.shell.LogAction(QStringLiteral("Label11"), false, QStringLiteral("CLICK"));
  f.shell.EndWork();
  EXPECT_EQ(processEnds, 1);
  EXPECT_EQ(SystemFiles(), QStringList{QStringLiteral("WorkTime")});
}

// Qt's own dialogs write their settings whenever such a dialog goes, into a
// folder the start made fresh for the run in System: the end of work takes it
// away with the other files of the run, and the next start takes away one
// that a killed run left.
TEST_F(EndOfWorkTest, WhatQtsDialogsWroteGoesWithTheOtherFilesOfTheRun) {
  struct BackToTheTestsFolder {
    ~BackToTheTestsFolder() { support::KeepQtSettingsIn(support::SettingsFolder()); }
  } restore;
  platform::SystemPlatform real;
  // A folder a killed run left, with what its dialogs wrote.
  MakeSystemFolder();
  ASSERT_TRUE(QDir().mkpath(SystemFile(QStringLiteral("QtDialogs.Killed"))));
  Write(SystemFile(QStringLiteral("QtDialogs.Killed/QtProject.conf")), "[FileDialog]\n");
  platform::Platform withRealPlace = services.With({.dialogSettings = &real.dialogSettings});
  form = std::make_unique<Form1>(withRealPlace);
  form->RunLoad();
  Form1& f = *form;
  // The killed run's folder goes from the event loop, once the window is up.
  EXPECT_TRUE(QTest::qWaitFor([&] { return SystemFiles().filter(QStringLiteral("QtDialogs.")).size() == 1; }, 20000));
  const QStringList ofTheRuns = SystemFiles().filter(QStringLiteral("QtDialogs."));
  ASSERT_EQ(ofTheRuns.size(), 1) << qPrintable(SystemFiles().join(QLatin1Char(' ')));
  const QString ofTheRun = ofTheRuns[0];
  EXPECT_NE(ofTheRun, QStringLiteral("QtDialogs.Killed"));

  const QString text = support::TestFolder() + QStringLiteral("/book.txt");
  Write(text, "abc");
  support::AnswerFileDialog(text);
  ASSERT_EQ(real.fileDialog.GetOpenFileName(
                {QStringLiteral("Ладовир 2"), {{QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")}}, text}),
            text);
  support::WhenShown<QColorDialog>([](QColorDialog& dialog) { dialog.accept(); });
  real.colourDialog.ChooseColour(0, platform::CustomColours{});
  ASSERT_TRUE(
      QFileInfo::exists(SystemFile(ofTheRun + QLatin1Char('/') + QLatin1String(platform::DialogSettingsFileName))));

  // The end of work by its item, "Завершить текущий сеанс работы в программе".
  support::UserInput input(f);
  support::OpenPage(input, f, 2, 1);
  input.Click(f.Label11);
  EXPECT_EQ(processEnds, 1);
  EXPECT_EQ(SystemFiles(), QStringList{QStringLiteral("WorkTime")});
}

TEST_F(EndOfWorkTest, EscapeEndsTheWorkAndClosingTheWindowLeavesTheLog) {
  {
    Form1& f = Start();
    services.hotKeys.Press(27);
    ShellProbe::HotKeyTimer_Timer(f.shell);
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(ShellProbe::WorkEnded(f.shell));
  }
  form.reset();
  processEnds = 0;
  Form1& f = Start();
  f.shell.LogAction(QStringLiteral("Label11"), false, QStringLiteral("CLICK"));
  f.Close();
  EXPECT_EQ(processEnds, 1);
  // As at the end of work: the guard goes with the process, nothing of the
  // run goes on meanwhile.
  EXPECT_EQ(services.instanceGuard.releases, 0);
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.HotKeyTimer.Enabled());
  EXPECT_FALSE(f.WorkTimeTimer.Enabled());
  EXPECT_TRUE(SystemFiles().contains(QStringLiteral("ErrorList")));
  EXPECT_TRUE(SystemFiles().contains(QStringLiteral("UserInfo")));
}

}  // namespace
