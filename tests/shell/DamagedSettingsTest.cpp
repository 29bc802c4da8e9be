// A user's settings file with records that cannot be read: the log-in through
// the name box still completes, what can be read loads, the user is told once
// beside section 5, and the end of work gives back every good record as it
// was.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <memory>

#include "SettingsFileFixture.h"
#include "ShellProbe.h"
#include "ShownShellFixture.h"
#include "TaskPanelProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "dialog/MenuCatalogue.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeGeometry.h"
#include "taskpanel/TaskPanel.h"

namespace {

using shelltest::LastRecord;
using shelltest::RecordLength;
using storage::Variant;
const QString& Notice = shelltest::SettingsDamagedNotice;

class DamagedSettingsTest : public shelltest::SettingsFileFixture {};

TEST_F(DamagedSettingsTest, WhatCanBeReadLoadsTheUserIsToldOnceAndTheGoodRecordsSurvive) {
  struct Case {
    const char* what;
    std::function<QByteArray(QByteArray)> damage;
    std::function<bool(int)> readable;  // which records still hold what was saved
  };
  const Case cases[] = {
      {"section 2's page with an unknown type",
       [](QByteArray saved) {
         saved[4 * RecordLength] = 0x63;
         return saved;
       },
       [](int record) { return record != 5; }},
      {"no settings file at all",
       [](QByteArray) { return QStringLiteral("Это не файл настроек. ").repeated(60).toUtf8(); },
       [](int) { return false; }},
      {"cut inside the tag of a flag of section 3", [](QByteArray saved) { return saved.left(49 * RecordLength + 1); },
       [](int record) { return record < 50; }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts afresh, as a new run of the program.
    if (form) {
      input.reset();
      form.reset();
      Start();
      input = std::make_unique<support::UserInput>(*form);
    }
    const QString name = QStringLiteral("User%1").arg(++n);
    const QByteArray saved = MakeUser(name);
    Write(SettingsOf(name), c.damage(saved));
    OpenLogInPage();
    // Every slide of the notice panel, out or in, counts here.
    const quint64 slidesBefore = TaskPanelProbe::NoticeGeneration(F().panel);
    EnterName(name);
    Form1& f = F();
    ASSERT_EQ(f.shell.UserName, name);
    EXPECT_TRUE(ShellProbe::KnownUser(f.shell));
    EXPECT_TRUE(ShellProbe::Authenticated(f.shell));
    EXPECT_FALSE(ShellProbe::PasswordRequired(f.shell));

    // Each record on its own: the saved value, or the start value.
    for (int s = 1; s <= 6; ++s) {
      ASSERT_NE(dialog::FindPage(s, SavedPages[s]), nullptr);
      EXPECT_EQ(f.dialog.SectionPage[s], c.readable(3 + s) ? SavedPages[s] : StartPages[s]) << s;
      for (int p = 1; p <= 4; ++p)
        for (int fr = 1; fr <= 4; ++fr) {
          const int record = 10 + taskpanel::PinnedFrames::Index(s, p, fr);
          EXPECT_EQ(f.panel.PinnedFrameFlags(s, p, fr), c.readable(record) ? SavedPin(s, p, fr) : StartPin(s, p))
              << s << "." << p << " frame " << fr;
        }
    }

    // The notice stands open beside section 5's header, raised once.
    EXPECT_EQ(f.panel.NoticeCode[5], QStringLiteral("1501_SD"));
    EXPECT_EQ(f.Label27.Caption(), Notice);
    EXPECT_TRUE(f.Label27.Visible());
    EXPECT_TRUE(f.Picture36.Visible());
    EXPECT_EQ(f.Picture36.Width(), taskpanel::NoticeOpenWidth);
    EXPECT_EQ(f.Picture36.Top(), f.Picture20.Top());
    EXPECT_EQ(TaskPanelProbe::NoticeOpenSection(f.panel), 5);
    EXPECT_TRUE(f.Picture34.Visible());
    EXPECT_TRUE(f.panel.NoticeArmed[5]);
    EXPECT_EQ(TaskPanelProbe::NoticeGeneration(f.panel) - slidesBefore, 1u) << "one slide-out, no other";

    // The end of work keeps every good record byte for byte and writes the
    // rest as loaded.
    const std::array<int, 7> pages = f.dialog.SectionPage;
    std::array<bool, 96> pins{};
    for (int i = 0; i < 96; ++i) pins[i] = f.panel.PinnedFrameFlags.at(i);
    EndWork();
    const QByteArray after = Bytes(SettingsOf(name));
    for (int record = 1; record <= LastRecord; ++record) {
      if (c.readable(record)) {
        EXPECT_EQ(RecordBytes(after, record), RecordBytes(saved, record)) << "record " << record;
      } else if (record >= 10) {
        EXPECT_EQ(GetRecord(SettingsOf(name), RecordLength, record), Variant::Integer(pins[record - 10] ? 1 : 0))
            << "record " << record;
      } else if (record >= 4) {
        EXPECT_EQ(GetRecord(SettingsOf(name), RecordLength, record), Variant::Integer(pages[record - 3]))
            << "record " << record;
      }
    }
    // The user exists and has no password: the next log-in is quiet.
    EXPECT_EQ(GetRecord(SettingsOf(name), RecordLength, 1), Variant::Integer(1));
    EXPECT_EQ(GetRecord(SettingsOf(name), RecordLength, 2), Variant::Integer(0));
    input.reset();
    form.reset();
    Start();
    input = std::make_unique<support::UserInput>(*form);
    LogIn(name);
    EXPECT_TRUE(ShellProbe::Authenticated(F().shell));
    EXPECT_NE(F().panel.NoticeCode[5], QStringLiteral("1501_SD"));
    EXPECT_EQ(F().dialog.SectionPage, pages);
  }
}

TEST_F(DamagedSettingsTest, APasswordThatCannotBeReadLetsTheUserInAndIsRemoved) {
  QByteArray saved = MakeUser(QStringLiteral("Gleb"));
  // A password is set, and its record is damaged.
  saved.replace(RecordLength, 4, QByteArray("\x02\x00\x01\x00", 4));
  saved[2 * RecordLength] = 0x55;
  Write(SettingsOf(QStringLiteral("Gleb")), saved);

  LogIn(QStringLiteral("Gleb"));
  Form1& f = F();
  ASSERT_TRUE(ShellProbe::PasswordRequired(f.shell));
  ASSERT_TRUE(f.Text3.Enabled());
  EXPECT_FALSE(ShellProbe::Authenticated(f.shell));
  f.Text3.SetFocus();
  input->Type(QStringLiteral("секрет"));
  input->Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(ShellProbe::Authenticated(f.shell));
  EXPECT_FALSE(f.shell.EntryPasswordSet);
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(f.dialog.SectionPage[s], SavedPages[s]) << s;
  EXPECT_EQ(f.panel.NoticeCode[5], QStringLiteral("1501_SD"));
  EXPECT_EQ(f.Label27.Caption(), Notice);

  EndWork();
  EXPECT_EQ(GetRecord(SettingsOf(QStringLiteral("Gleb")), RecordLength, 2), Variant::Integer(0));
  EXPECT_TRUE(GetRecord(SettingsOf(QStringLiteral("Gleb")), RecordLength, 3).IsEmpty());
  const QByteArray after = Bytes(SettingsOf(QStringLiteral("Gleb")));
  EXPECT_EQ(after.mid(3 * RecordLength), saved.mid(3 * RecordLength));
}

TEST_F(DamagedSettingsTest, AFileThatCannotBeReadIsNotWrittenOverUntold) {
  // The file was whole at the log-in and is garbage by the end of work
  // (another program wrote it): the user was never told, so it stays.
  const QByteArray garbage = QByteArray("\xFF\xFE not a settings file", 22).repeated(40);
  MakeUser(QStringLiteral("Anna"));
  LogIn(QStringLiteral("Anna"));
  ASSERT_TRUE(ShellProbe::Authenticated(F().shell));
  ASSERT_NE(F().panel.NoticeCode[5], QStringLiteral("1501_SD"));
  Write(SettingsOf(QStringLiteral("Anna")), garbage);
  EndWork();
  EXPECT_EQ(processEnds, 1);
  EXPECT_EQ(Bytes(SettingsOf(QStringLiteral("Anna"))), garbage);
}

TEST_F(DamagedSettingsTest, ALeftOverTemporaryGoesAtTheLogInAndNothingElseDoes) {
  const QByteArray saved = MakeUser(QStringLiteral("Boris"));
  const QString folder = Folder(QStringLiteral("Boris"));
  Write(folder + QStringLiteral("/CurrentSettings.k3Xq9Z"), saved.left(300));  // a replace cut off by a kill
  Write(folder + QStringLiteral("/CurrentSettings.old"), "kept");
  Write(folder + QStringLiteral("/notes"), "kept");
  // Another user's left-over waits for that user's own log-in.
  MakeUser(QStringLiteral("Vera"));
  Write(Folder(QStringLiteral("Vera")) + QStringLiteral("/CurrentSettings.a1b2c3"), "cut");

  LogIn(QStringLiteral("Boris"));
  ASSERT_TRUE(ShellProbe::Authenticated(F().shell));
  EXPECT_EQ(
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      (QStringList{QStringLiteral("CurrentSettings"), QStringLiteral("CurrentSettings.old"), QStringLiteral("notes")}));
  EXPECT_EQ(Bytes(SettingsOf(QStringLiteral("Boris"))), saved);
  EXPECT_TRUE(QFileInfo::exists(Folder(QStringLiteral("Vera")) + QStringLiteral("/CurrentSettings.a1b2c3")));
}

}  // namespace
