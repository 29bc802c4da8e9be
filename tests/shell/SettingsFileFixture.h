#pragma once
// The shown window and a user of an earlier run whose settings file the
// test damages: the file as the end of work writes it, the log-in through
// the name box, and the records of the file.

#include <QDir>
#include <QTest>
#include <array>

#include "LogInGesture.h"
#include "ShownShellFixture.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "taskpanel/PinnedFrames.h"

namespace shelltest {

inline constexpr int RecordLength = 128;
inline constexpr int LastRecord = 105;
inline const QString SettingsDamagedNotice = QStringLiteral("Часть сохранённых настроек не удалось прочитать");

class SettingsFileFixture : public ShownShellFixture {
 protected:
  QString Folder(const QString& name) const { return DataFolder() + QLatin1Char('/') + name; }
  QString SettingsOf(const QString& name) const { return Folder(name) + QStringLiteral("/CurrentSettings"); }

  // Pages other than the start pages, and on each the frames of the saved
  // page plus every fourth frame pinned: anything that does not load shows.
  static constexpr std::array<int, 7> SavedPages{0, 3, 2, 3, 2, 1, 1};
  static bool SavedPin(int s, int p, int f) { return p == SavedPages[s] || f == 4; }
  // What start-up gives: pages 1.1, 2.1, 3.2, 4.1, 5.1, 6.1, with every frame
  // of the first four pinned.
  static constexpr std::array<int, 7> StartPages{0, 1, 1, 2, 1, 1, 1};
  static bool StartPin(int s, int p) { return s <= 4 && p == StartPages[s]; }

  // The file of a user of an earlier run without password, as the end of
  // work writes it.
  QByteArray MakeUser(const QString& name) {
    EXPECT_TRUE(QDir().mkpath(Folder(name)));
    storage::FileTable files;
    files.Open(1, SettingsOf(name), storage::OpenMode::Random, {.recordLength = RecordLength});
    files.Put(1, 1, storage::Variant::Integer(1));
    files.Put(1, 2, storage::Variant::Integer(0));
    for (int s = 1; s <= 6; ++s) files.Put(1, 3 + s, storage::Variant::Integer(static_cast<qint16>(SavedPages[s])));
    for (int s = 1; s <= 6; ++s)
      for (int p = 1; p <= 4; ++p)
        for (int f = 1; f <= 4; ++f)
          files.Put(1, 10 + taskpanel::PinnedFrames::Index(s, p, f),
                    storage::Variant::Integer(SavedPin(s, p, f) ? 1 : 0));
    files.Close(1);
    return Bytes(SettingsOf(name));
  }

  // A new run of the program on the same data folder, its window shown.
  void Restart() {
    input.reset();
    form.reset();
    processEnds = 0;
    services.messageBox.told.clear();
    Start();
    input = std::make_unique<support::UserInput>(*form);
    ASSERT_TRUE(input->WindowShown());
  }

  // Section 5's header opens page 5.1; the name is typed and entered.
  void OpenLogInPage() {
    ClickHeader(5);
    ASSERT_TRUE(F().Text2.IsShown());
  }
  void EnterName(const QString& name) { support::EnterName(*input, F(), name); }
  void LogIn(const QString& name) {
    OpenLogInPage();
    EnterName(name);
  }
  void EndWork() { ASSERT_TRUE(F().dialog.handlers.Run(QStringLiteral("OpenMenu1211SMN1"))); }
  // The user presses Escape, the hot key of the end of work.
  void EndWorkWithEscape() {
    services.hotKeys.Press(platform::HotKeys::Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return processEnds == 1; }, 5000)) << "Escape did not end the work";
  }
  // Section 1's header opens the dialog on the section's page; a click on a
  // page link of the page bar switches to another page. Gives the new page.
  int SwitchSectionOnePage() {
    ClickHeader(1);
    EXPECT_TRUE(DialogOpen());
    const int before = F().dialog.SectionPage[1];
    for (forms::Label* link : {&F().Label13, &F().Label14, &F().Label15}) {
      if (link->Caption().isEmpty() || !link->IsShown()) continue;
      input->Click(*link);
      break;
    }
    EXPECT_NE(F().dialog.SectionPage[1], before) << "no page link switched the page";
    return F().dialog.SectionPage[1];
  }

  static QByteArray RecordBytes(const QByteArray& file, int record) {
    return file.mid((record - 1) * RecordLength, RecordLength);
  }
};

}  // namespace shelltest
