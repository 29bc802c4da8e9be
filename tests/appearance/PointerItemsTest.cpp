// The mouse pointer items of page 1.1, clicked in the dialog: a chosen
// pointer file replaces the arrow, a second choice replaces it again, and
// the default item and the end of work give back the arrow the program
// started with, however many files were chosen. A file that gives no
// pointer changes nothing, and the user is told.

#include "../dialog/OpenDialogFixture.h"
#include "TaskPanelProbe.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

class PointerItems : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override { Started(); }
  Form1& F() { return *form; }
  support::ScriptedPointer& Pointer() { return services.pointer; }

  static QString File(const char* name) { return support::TestFolder() + QLatin1Char('/') + QString::fromUtf8(name); }
  // "Выбрать указатель мыши" on page 1.1, the file dialog answering `path`
  // (Cancel when empty).
  void ChoosePointer(const QString& path) {
    if (path.isEmpty())
      services.fileDialog.Cancel();
    else
      services.fileDialog.Answer(path);
    OpenOn(1, 1);
    ASSERT_EQ(F().Label12.Caption(), QStringLiteral("Выбрать указатель мыши"));
    input->Click(F().Label12);
  }
  // "Указатель по - умолчанию" on page 1.1.
  void DefaultPointer() {
    OpenOn(1, 1);
    ASSERT_EQ(F().Label23.Caption(), QStringLiteral("Указатель по - умолчанию"));
    input->Click(F().Label23);
  }
};

TEST_F(PointerItems, AChosenFileReplacesTheArrowAndTheDialogAsksForPointerFiles) {
  const QString first = File("first.cur");
  ChoosePointer(first);

  ASSERT_EQ(services.fileDialog.requests.size(), 1);
  const platform::OpenFileRequest& request = services.fileDialog.requests.front();
  ASSERT_EQ(request.filters.size(), 1);
  EXPECT_EQ(request.filters.front().description, QStringLiteral("Курсоры"));
  const QStringList patterns = request.filters.front().patterns.split(QLatin1Char(';'));
  for (const char* pattern : {"*.cur", "*.ani", "*.CUR", "*.ANI"})
    EXPECT_TRUE(patterns.contains(QLatin1String(pattern)));

  EXPECT_TRUE(Pointer().replaced);
  EXPECT_EQ(Pointer().current, first);
  EXPECT_EQ(F().MousePointer(), 99);

  // The next choice starts where the last one ended, and replaces again.
  const QString second = File("second.ani");
  ChoosePointer(second);
  ASSERT_EQ(services.fileDialog.requests.size(), 2);
  EXPECT_EQ(services.fileDialog.requests[1].initialPath, first);
  EXPECT_EQ(Pointer().current, second);
  EXPECT_EQ(Pointer().restores, 0);
}

TEST_F(PointerItems, CancelChangesNothing) {
  ChoosePointer(File("first.cur"));
  ChoosePointer(QString());
  EXPECT_EQ(services.fileDialog.requests.size(), 2);
  EXPECT_EQ(Pointer().files, QStringList{File("first.cur")});
  EXPECT_EQ(Pointer().current, File("first.cur"));
}

// The default item gives back the arrow of the start, not the pointer that
// was in use when the last file was chosen; again, it is harmless.
TEST_F(PointerItems, TheDefaultItemGivesBackTheArrowOfTheStart) {
  const struct {
    const char* what;
    QStringList chosen;
  } cases[] = {
      {"nothing chosen", {}},
      {"one file", {File("first.cur")}},
      {"two files", {File("first.cur"), File("second.ani")}},
      {"three files", {File("first.cur"), File("second.ani"), File("third.cur")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& file : c.chosen) ChoosePointer(file);
    EXPECT_EQ(Pointer().replaced, !c.chosen.isEmpty());
    DefaultPointer();
    EXPECT_FALSE(Pointer().replaced);
    EXPECT_TRUE(Pointer().current.isEmpty());
    EXPECT_EQ(F().MousePointer(), 99);
    DefaultPointer();
    EXPECT_FALSE(Pointer().replaced);
    // A new choice works as the first.
    ChoosePointer(File("again.cur"));
    EXPECT_TRUE(Pointer().replaced);
    EXPECT_EQ(Pointer().current, File("again.cur"));
    DefaultPointer();
    EXPECT_FALSE(Pointer().replaced);
  }
}

TEST_F(PointerItems, AFileThatGivesNoPointerChangesNothingAndTheUserIsTold) {
  // Refused with the arrow in place, and refused with a chosen pointer in
  // use: that pointer stays.
  for (const bool chosenBefore : {false, true}) {
    SCOPED_TRACE(chosenBefore ? "a pointer in use" : "the arrow in use");
    if (chosenBefore) ChoosePointer(File("good.cur"));
    const bool replacedBefore = Pointer().replaced;
    const QString currentBefore = Pointer().current;

    Pointer().answers.push_back(false);
    ChoosePointer(File("broken.cur"));

    ASSERT_FALSE(Pointer().files.isEmpty());
    EXPECT_EQ(Pointer().files.last(), File("broken.cur"));
    EXPECT_EQ(Pointer().replaced, replacedBefore);
    EXPECT_EQ(Pointer().current, currentBefore);
    EXPECT_EQ(F().Label27.Caption(), QStringLiteral("Не удалось загрузить указатель мыши"));
    EXPECT_TRUE(F().Label27.Visible());
    EXPECT_EQ(F().Label27.ToolTipText(), QStringLiteral("broken.cur"));
    EXPECT_EQ(TaskPanelProbe::NoticeOpenSection(F().panel), 1);

    // The notice closed by its button, the default item still gives back
    // the arrow of the start.
    input->Click(F().Picture38);
    DefaultPointer();
    EXPECT_FALSE(Pointer().replaced);
  }
}

TEST_F(PointerItems, TheEndOfWorkGivesBackTheArrowOfTheStart) {
  ChoosePointer(File("first.cur"));
  ChoosePointer(File("second.ani"));
  ASSERT_TRUE(Pointer().replaced);
  OpenOn(2, 1);
  ASSERT_EQ(F().Label11.Caption().left(42), QStringLiteral("Завершить текущий сеанс работы в программе"));
  input->Click(F().Label11);
  EXPECT_EQ(processEnds, 1);
  EXPECT_FALSE(Pointer().replaced);
}

}  // namespace
}  // namespace appearancetest
