/*
 * Saves and loads a user's settings file and checks the outcome both in memory and byte by byte on
 * disk. The file is a run of 128-byte records counted from 1: a save leaves 1 to 3 alone, 4 to 9
 * hold the pages of sections 1 to 6, and 10 to 105 the 96 pin flags. Tests fill the file or the
 * form's fields, call the shell's save or load through ShellProbe, and compare. LoggedIn has to
 * run first, since the path of the file is asked of the started form.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ShellFixture.h"
#include "ShellProbe.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

using storage::Variant;

class UserSettingsTest : public shelltest::ShellFixture {
 protected:
  // Stands in for a log-in by setting the name and the flag directly, with no password asked. It
  // makes the folder but no settings file, so each test decides which records exist.
  Form1& LoggedIn(const QString& name) {
    Form1& f = Start();
    f.shell.UserName = name;
    ShellProbe::SetAuthenticated(f.shell, true);
    EXPECT_TRUE(QDir().mkpath(ShellProbe::UserFolder(f.shell)));
    return f;
  }
  QString Settings() const { return ShellProbe::SettingsPath(form->shell); }
};

TEST_F(UserSettingsTest, SavedPagesAndPinsComeBackByteForByte) {
  Form1& f = LoggedIn(QStringLiteral("Anna"));
  PutRecords(Settings(), 128,
             {{1, Variant::Integer(1)}, {2, Variant::Integer(1)}, {3, Variant::String(QStringLiteral("pw"))}});
  const QByteArray headBefore = Bytes(Settings()).left(3 * 128);
  f.dialog.SectionPage = {0, 2, 3, 4, 3, 1, 1};
  // A pin's index is 16 * (section - 1) + 4 * (page - 1) + (frame - 1), and its record is that
  // index plus 10. The second condition pins page 3, frame 4 everywhere: 8 + 3 = 11, so record 21
  // in section 1. The step of three gives neighbouring sections different patterns.
  for (int i = 0; i < 96; ++i) f.panel.PinnedFrameFlags.at(i) = (i % 3 == 0) || (i % 16 == 11);
  ShellProbe::PutUserInformation(f.shell);

  const QByteArray saved = Bytes(Settings());
  EXPECT_EQ(saved.left(3 * 128), headBefore);  // records 1..3 untouched
  for (int s = 1; s <= 6; ++s) {
    // Section s lies in record 3 + s. Section 2 on page 3 must read 2, 0, 3, 0 from offset 512.
    // The literal's length is given because QByteArray would otherwise stop at its zero byte.
    EXPECT_EQ(saved.mid((3 + s - 1) * 128, 4), QByteArray("\x02\x00", 2) + char(f.dialog.SectionPage[s]) + '\0');
    // Page 3, frame 4 of every section: records 21, 37, 53, 69, 85, 101.
    EXPECT_EQ(GetRecord(Settings(), 128, 21 + 16 * (s - 1)), Variant::Integer(1)) << s;
  }

  std::array<bool, 96> flags{};
  for (int i = 0; i < 96; ++i) flags[i] = f.panel.PinnedFrameFlags.at(i);
  const std::array<int, 7> pages = f.dialog.SectionPage;
  // Memory is wiped to other values first, so that a load that did nothing could not pass.
  f.dialog.SectionPage = {0, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 96; ++i) f.panel.PinnedFrameFlags.at(i) = false;
  ShellProbe::GetUserInformation(f.shell);
  EXPECT_EQ(f.dialog.SectionPage, pages);
  for (int i = 0; i < 96; ++i) EXPECT_EQ(f.panel.PinnedFrameFlags.at(i), flags[i]) << i;
  // Saving again gives the same bytes.
  ShellProbe::PutUserInformation(f.shell);
  EXPECT_EQ(Bytes(Settings()), saved);
}

TEST_F(UserSettingsTest, AUserWithoutSavedPagesKeepsTheCurrentOnes) {
  Form1& f = LoggedIn(QStringLiteral("Boris"));
  // The file ends after record 1, so the load finds neither pages nor pins and has to leave the
  // start layout, where this pin is set.
  PutRecords(Settings(), 128, {{1, Variant::Integer(1)}});
  const std::array<int, 7> pages = f.dialog.SectionPage;
  const bool pinned = f.panel.PinnedFrameFlags(1, 1, 1);
  ShellProbe::GetUserInformation(f.shell);
  EXPECT_EQ(f.dialog.SectionPage, pages);
  EXPECT_EQ(f.panel.PinnedFrameFlags(1, 1, 1), pinned);
  EXPECT_TRUE(pinned);
}

TEST_F(UserSettingsTest, DamagedRecordsLoadAsNothing) {
  Form1& f = LoggedIn(QStringLiteral("Vera"));
  // Section 3 starts on page 2 so that keeping it can be told from a reset to 1 and from reading
  // the string "3" as a number.
  f.dialog.SectionPage = {0, 1, 1, 2, 1, 1, 1};
  // Pages out of range or of the wrong kind keep the current page; a flag of
  // 2 or a string reads as not pinned.
  PutRecords(Settings(), 128,
             {{1, Variant::Integer(1)},
              {4, Variant::Integer(0)},
              {5, Variant::Integer(9)},
              {6, Variant::String(QStringLiteral("3"))},
              {7, Variant::Integer(4)},
              {10, Variant::Integer(2)},
              {11, Variant::String(QStringLiteral("1"))},
              {12, Variant::Integer(1)},
              {105, Variant::Integer(1)}});
  ShellProbe::GetUserInformation(f.shell);
  // Records 4 to 6 are refused, so sections 1 to 3 keep 1, 1 and 2. Record 7 moves section 4 to
  // page 4. Records 8 and 9 were never written, so sections 5 and 6 stay on 1.
  const std::array<int, 7> expected{0, 1, 1, 2, 4, 1, 1};
  EXPECT_EQ(f.dialog.SectionPage, expected);
  EXPECT_FALSE(f.panel.PinnedFrameFlags(1, 1, 1));
  EXPECT_FALSE(f.panel.PinnedFrameFlags(1, 1, 2));
  EXPECT_TRUE(f.panel.PinnedFrameFlags(1, 1, 3));
  // Record 105 is the last flag: 10 + 80 + 12 + 3.
  EXPECT_TRUE(f.panel.PinnedFrameFlags(6, 4, 4));
}

TEST_F(UserSettingsTest, TheLoadShowsEachSectionOnItsLoadedPage) {
  Form1& f = LoggedIn(QStringLiteral("Gleb"));
  PutRecords(Settings(), 128, {{1, Variant::Integer(1)}});
  f.dialog.SectionPage[2] = 2;
  for (int i = 0; i < 96; ++i) f.panel.PinnedFrameFlags.at(i) = false;
  f.panel.PinnedFrameFlags(2, 2, 1) = true;
  ShellProbe::PutUserInformation(f.shell);
  // Back to the start layout, then the load.
  f.dialog.SectionPage[2] = 1;
  for (int i = 0; i < 96; ++i) f.panel.PinnedFrameFlags.at(i) = false;
  // This pin is not in the saved file. The load must clear it as well as set the saved one, and
  // must redraw the section for page 2.
  f.panel.PinnedFrameFlags(2, 1, 1) = true;
  ShellProbe::GetUserInformation(f.shell);
  EXPECT_EQ(f.dialog.SectionPage[2], 2);
  // Section 2's inset shows page 2.2's one pinned frame and nothing of 2.1.
  int shown = 0;
  for (forms::Label* slot : f.panel.Sections(2).slots) shown += slot->Visible() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f.Picture14.Height(), f.Label38.Height() + 240);
  // Sections without pins are hidden.
  EXPECT_FALSE(f.Picture11.Visible());
}

}  // namespace
