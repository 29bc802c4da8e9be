// Something planted in place of one of the program's own files or folders of
// the data folder, as in a shared or restored data folder: a link to a file,
// a pipe or a folder outside it, a pipe, a folder, a link that leads to
// itself. A whole day through the real controls (the start, the log-in, a
// text through Qt's file dialog, a colour through Qt's colour dialog, a text
// from the clipboard, the end of work) goes on as with a damaged file: it
// waits for nothing, writes nothing outside the data folder, tells the user
// where a notice exists, and leaves a data folder that the next start finds
// clean. Each row runs in a child process, so that a step that waits fails
// its row.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColorDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <chrono>
#include <memory>

#include "FileDialogAnswer.h"
#include "HeaderClicks.h"
#include "InChild.h"
#include "LogInGesture.h"
#include "ReadingProbe.h"
#include "Sentinels.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "TestFolders.h"
#include "UserInput.h"
#include "WhenShown.h"
#include "platform/qt/DialogSettings.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/copyguard/LockFileInstanceGuard.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeCodes.h"
#include "taskpanel/TaskPanel.h"

namespace {

const QString User = QStringLiteral("Anna");

QString LockFileName() {
  const support::ScriptedDataPlace place;
  return QFileInfo(platform::LockFileInstanceGuard(place).LockFilePath(QString::fromLatin1(shell::InstanceGuardName)))
      .fileName();
}

// What is planted, and what it leads to.
enum class Planted { LinkToFile, LinkToPipe, LinkToFolder, Pipe, Folder, LinkLoop };

struct Place {
  const char* name;
  QString (*path)();  // under the data folder
  bool folder;        // the program's own entry there is a folder
  bool told;          // the user's settings stood behind it: the damage notice is raised
};

struct PlantedCase {
  Place place;
  Planted planted;
  std::string name;
};

void PrintTo(const PlantedCase& row, std::ostream* out) { *out << row.name; }

const Place Places[] = {
    {"ErrorList", [] { return QStringLiteral("System/ErrorList"); }, false, false},
    {"UserInfo", [] { return QStringLiteral("System/UserInfo"); }, false, false},
    {"WorkTime", [] { return QStringLiteral("System/WorkTime"); }, false, false},
    {"ClipBoard", [] { return QStringLiteral("System/ClipBoard"); }, false, false},
    {"UpdateFile", [] { return QStringLiteral("System/UpdateFile"); }, false, false},
    {"Lock", [] { return LockFileName(); }, false, false},
    {"System", [] { return QStringLiteral("System"); }, true, false},
    {"UserFolder", [] { return User; }, true, true},
    {"CurrentSettings", [] { return User + QStringLiteral("/CurrentSettings"); }, false, true},
    {"DialogSettings", [] { return QStringLiteral("System/QtProject.conf"); }, false, false},
    {"DialogSettingsLock", [] { return QStringLiteral("System/QtProject.conf.lock"); }, false, false},
};

const std::pair<Planted, const char*> Plantings[] = {
    {Planted::LinkToFile, "LinkToFile"},
    {Planted::LinkToPipe, "LinkToPipe"},
    {Planted::LinkToFolder, "LinkToFolder"},
    {Planted::Pipe, "Pipe"},
    {Planted::Folder, "Folder"},
    {Planted::LinkLoop, "LinkLoop"},
};

std::vector<PlantedCase> Cases() {
  std::vector<PlantedCase> cases;
  for (const Place& place : Places)
    for (const auto& [planted, name] : Plantings) {
      // A folder in a folder's place is what belongs there.
      if (place.folder && planted == Planted::Folder) continue;
      cases.push_back({place, planted, std::string(place.name) + "_" + name});
    }
  return cases;
}

mode_t TypeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

class PlantedEntry : public shelltest::ShellFixture, public testing::WithParamInterface<PlantedCase> {
 protected:
  QString Outside(const QString& name) const { return support::Sentinel(name); }
  QString Entry() const { return DataFolder() + QLatin1Char('/') + GetParam().place.path(); }

  void Plant(Planted planted) {
    const QString entry = Entry();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).absolutePath()));
    const QByteArray path = QFile::encodeName(entry);
    const auto linkTo = [&](const QString& target) {
      ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
    };
    switch (planted) {
      case Planted::LinkToFile: linkTo(Outside(QStringLiteral("file"))); break;
      case Planted::LinkToPipe: linkTo(Outside(QStringLiteral("pipe"))); break;
      case Planted::LinkToFolder: linkTo(Outside(QStringLiteral("folder"))); break;
      case Planted::Pipe: ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); break;
      case Planted::Folder: ASSERT_TRUE(QDir().mkdir(entry)); break;
      case Planted::LinkLoop: linkTo(entry); break;
    }
  }

  // The program with the real lock, the real Qt dialogs and the real place
  // of their settings; every other service scripted.
  Form1& StartWithRealDialogs() {
    real = std::make_unique<platform::Platform>(services.With({.instanceGuard = &guard,
                                                               .fileDialog = &fileDialog,
                                                               .colourDialog = &colourDialog,
                                                               .dialogSettings = &dialogSettings}));
    form = std::make_unique<Form1>(*real);
    form->RunLoad();
    input = std::make_unique<support::UserInput>(*form);
    return *form;
  }
  // The dialog standing open on the page, as the user brings it there.
  void ShowPage(Form1& f, int section, int page) { support::ShowPage(*input, f, section, page); }
  void EndTheDay(Form1& f) {
    // "Завершить текущий сеанс работы в программе" on page 2.1.
    ShowPage(f, 2, 1);
    input->Click(f.Label11);
    input.reset();
  }
  void LogIn(Form1& f) {
    ShowPage(f, 5, 1);
    support::EnterName(*input, f, User);
  }
  // Page 3.2's open item with the file as the source, Qt's file dialog
  // answered with the text; then the text closed by the same item.
  void OpenTextThroughTheFileDialog(Form1& f) {
    const QString text = support::TestFolder() + QStringLiteral("/book.txt");
    Write(text, "Мороз и солнце; день чудесный!\n");
    ShowPage(f, 3, 2);
    input->Click(f.Label7);
    support::AnswerFileDialog(text);
    input->Click(f.Label16);
    EXPECT_TRUE(f.reading.TextOpen);
    EXPECT_EQ(f.reading.TextDisplayName, QStringLiteral("Book"));
    ShowPage(f, 3, 2);
    input->Click(f.Label16);
    EXPECT_FALSE(f.reading.TextOpen);
  }
  // Page 1.2's "Выбрать цвет фона", Qt's colour dialog answered with OK.
  void ChooseAColour(Form1& f) {
    ShowPage(f, 1, 2);
    ASSERT_EQ(f.Label7.Caption(), QStringLiteral("Выбрать цвет фона"));
    support::WhenShown<QColorDialog>([](QColorDialog& dialog) {
      dialog.setCurrentColor(QColor(0x20, 0x40, 0x60));
      dialog.accept();
    });
    input->Click(f.Label7);
  }
  // Page 3.2's clipboard source, then its open item.
  void ReadTheClipboard(Form1& f) {
    services.clipboard.text = QStringLiteral("Текст из буфера: и мы читаем его.");
    ShowPage(f, 3, 2);
    input->Click(f.Label9);
    input->Click(f.Label16);
    EXPECT_TRUE(f.reading.TextOpen);
    EXPECT_EQ(f.reading.TextDisplayName, QStringLiteral("Текст из буфера обмена"));
  }

  void TearDown() override {
    input.reset();
    ShellFixture::TearDown();
  }

  platform::LockFileInstanceGuard guard{services.dataPlace};
  platform::QtFileDialog fileDialog;
  platform::QtColourDialog colourDialog;
  platform::QtDialogSettingsPlace dialogSettings;
  std::unique_ptr<platform::Platform> real;
  std::unique_ptr<support::UserInput> input;
};

TEST_P(PlantedEntry, AWholeDayGoesOnAndNothingOutsideTheDataFolderChanges) {
  if (support::RanInChild(std::chrono::seconds{90})) return;
  const PlantedCase& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(support::MakeSentinels());
  MakeSystemFolder();
  ASSERT_TRUE(QDir().mkpath(DataFolder() + QLatin1Char('/') + User));
  if (row.place.folder) {
    ASSERT_TRUE(QDir(Entry()).removeRecursively());
  }
  Plant(row.planted);

  {
    Form1& f = StartWithRealDialogs();
    ASSERT_TRUE(input->WindowShown());
    // Nothing planted tells of a run that ended badly.
    EXPECT_FALSE(f.Picture18.Visible());
    // The guard holds: a second start on the data folder is refused.
    EXPECT_TRUE(guard.Guarding());
    EXPECT_FALSE(
        platform::LockFileInstanceGuard(services.dataPlace).Acquire(QString::fromLatin1(shell::InstanceGuardName)));
    LogIn(f);
    EXPECT_EQ(f.shell.UserName, User);
    EXPECT_EQ(f.panel.NoticeCode[5] == taskpanel::SettingsDamagedNotice, row.place.told);
    OpenTextThroughTheFileDialog(f);
    ChooseAColour(f);
    ReadTheClipboard(f);
    EndTheDay(f);
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(ShellProbe::WorkEnded(f.shell));
    EXPECT_TRUE(services.messageBox.told.isEmpty());
  }
  support::ExpectSentinelsUntouched();
  // What was planted is gone: what stands there now is the program's own.
  const mode_t now = TypeOf(Entry());
  EXPECT_TRUE(now == 0 || now == (row.place.folder ? S_IFDIR : S_IFREG)) << std::oct << now;
  EXPECT_EQ(QDir(DataFolder() + QStringLiteral("/System")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("WorkTime")});

  // The next start on the same folder is clean: no report of a bad end, the
  // user's settings saved at the end of work load without a word.
  form.reset();
  processEnds = 0;
  guard.Release();
  Form1& f = StartWithRealDialogs();
  ASSERT_TRUE(input->WindowShown());
  EXPECT_FALSE(f.Picture18.Visible());
  LogIn(f);
  EXPECT_EQ(f.shell.UserName, User);
  EXPECT_NE(f.panel.NoticeCode[5], taskpanel::SettingsDamagedNotice);
  EndTheDay(f);
  EXPECT_EQ(processEnds, 1);
  support::ExpectSentinelsUntouched();
}

// A lock file that cannot be made (a folder that holds something stands in
// its place): the program starts, and tells the user at once that a second
// copy would not be kept out.
class UnguardedStart : public shelltest::ShellFixture {};

TEST_F(UnguardedStart, TellsTheUserThatTheGuardIsOff) {
  services.instanceGuard.guarding = false;
  Form1& f = Start();
  EXPECT_TRUE(f.Visible());
  ASSERT_EQ(services.messageBox.told.size(), 1);
  EXPECT_TRUE(services.messageBox.told[0].text.contains(QStringLiteral("второй копии программы")));

  services.messageBox.told.clear();
  form.reset();
  services.instanceGuard.guarding = true;
  Start();
  EXPECT_TRUE(services.messageBox.told.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryOwnEntry, PlantedEntry, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PlantedCase>& row) { return row.param.name; });

}  // namespace
