// Whichever record of a user's settings file is damaged, and wherever the
// file was cut short, the log-in tells the user so, and the end of work the
// user asks for keeps the user's change and every record that could be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsFileFixture.h"
#include "ShellProbe.h"
#include "shell/SettingsRecords.h"
#include "shell/Shell.h"

namespace {

using shelltest::LastRecord;
using shelltest::RecordLength;
using storage::Variant;

struct Damage {
  std::string name;
  int record = 0;      // the record whose type tag is made unknown, or 0
  int keptBytes = -1;  // the file cut after so many bytes, or -1
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::vector<Damage> Damages() {
  std::vector<Damage> all;
  for (int record = 1; record <= LastRecord; ++record) all.push_back({"Record" + std::to_string(record), record});
  all.push_back({"CutToNothing", 0, 0});
  all.push_back({"CutAfterThePasswordFlag", 0, 2 * RecordLength});
  all.push_back({"CutInsideThePassword", 0, 2 * RecordLength + 44});
  all.push_back({"CutAfterThePassword", 0, 3 * RecordLength});
  all.push_back({"CutInsideTheLastFlag", 0, (LastRecord - 1) * RecordLength + 3});
  return all;
}

class SettingsDamageTold : public shelltest::SettingsFileFixture, public testing::WithParamInterface<Damage> {};

TEST_P(SettingsDamageTold, TheUserIsToldTheChangeIsSavedAndTheGoodRecordsStay) {
  const Damage& d = GetParam();
  const QString name = QStringLiteral("Dana");
  const QByteArray saved = MakeUser(name);
  ASSERT_EQ(saved.size(), LastRecord * RecordLength);
  QByteArray damaged = saved;
  if (d.record > 0) damaged[(d.record - 1) * RecordLength] = 0x63;  // type tag 99: no such type
  if (d.keptBytes >= 0) damaged.truncate(d.keptBytes);
  Write(SettingsOf(name), damaged);

  LogIn(name);
  Form1& f = F();
  ASSERT_EQ(f.shell.UserName, name);
  ASSERT_TRUE(ShellProbe::Authenticated(f.shell)) << "the user was taken for a new one or refused";
  EXPECT_TRUE(ShellProbe::KnownUser(f.shell));
  EXPECT_EQ(f.panel.NoticeCode[5], QStringLiteral("1501_SD"));
  EXPECT_EQ(f.Label27.Caption(), shelltest::SettingsDamagedNotice);
  EXPECT_TRUE(f.Picture36.Visible()) << "the notice panel did not slide out";

  const int page = SwitchSectionOnePage();
  EndWorkWithEscape();

  const QByteArray after = Bytes(SettingsOf(name));
  ASSERT_EQ(after.size(), LastRecord * RecordLength);
  for (int record = 1; record <= LastRecord; ++record) {
    SCOPED_TRACE(record);
    const bool kept = record != d.record && (d.keptBytes < 0 || record * RecordLength <= d.keptBytes);
    const Variant value = GetRecord(SettingsOf(name), RecordLength, record);
    if (record == shell::PageRecord(1)) {
      EXPECT_EQ(value, Variant::Integer(static_cast<qint16>(page))) << "the user's change was not saved";
    } else if (kept) {
      EXPECT_EQ(RecordBytes(after, record), RecordBytes(saved, record)) << "a good record changed";
    } else if (record >= shell::FirstPinnedFrameRecord) {
      // What the log-in gave in its place: the frame's start pin.
      const int index = record - shell::FirstPinnedFrameRecord;
      const int s = index / 16 + 1, p = index % 16 / 4 + 1;
      EXPECT_EQ(value, Variant::Integer(StartPin(s, p) ? 1 : 0));
    } else if (record >= shell::FirstPageRecord) {
      EXPECT_EQ(value, Variant::Integer(static_cast<qint16>(StartPages[record - shell::FirstPageRecord + 1])));
    } else if (record == shell::UserExistsRecord) {
      EXPECT_EQ(value, Variant::Integer(1));
    } else {
      // A password that could not be read is no password any more.
      EXPECT_FALSE(GetRecord(SettingsOf(name), RecordLength, shell::PasswordSetRecord).AsFlag());
      EXPECT_TRUE(GetRecord(SettingsOf(name), RecordLength, shell::PasswordRecord).IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRecordAndCut, SettingsDamageTold, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& damage) { return damage.param.name; });

}  // namespace
