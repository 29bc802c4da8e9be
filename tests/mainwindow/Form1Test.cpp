#include <gtest/gtest.h>

#include "AppFixture.h"
#include "taskpanel/TaskPanel.h"

namespace {

class Form1Test : public support::AppFixture {};

// Every control name of the window binds to a control of its kind, and the
// members are the controls the window owns.
TEST_F(Form1Test, MembersBindToTheControlsOfTheirNames) {
  Form1& f = Create();
  EXPECT_EQ(f.Find(QStringLiteral("Label27")), &f.Label27);
  EXPECT_EQ(f.Find(QStringLiteral("Picture39")), &f.Picture39);
  EXPECT_EQ(f.Find(QStringLiteral("HScroll8")), &f.HScroll8);
  EXPECT_EQ(&f.GetTimer(QStringLiteral("ReadTimer")), &f.ReadTimer);
  EXPECT_EQ(f.Caption(), QStringLiteral("Ладовир 2"));
}

TEST_F(Form1Test, SectionTableFollowsTheScreenOrder) {
  Form1& f = Create();
  EXPECT_EQ(f.panel.Sections(2).inset, &f.Picture14);
  EXPECT_EQ(f.panel.Sections(3).inset, &f.Picture13);
  EXPECT_EQ(f.panel.Sections(4).button, &f.Label50);
  EXPECT_EQ(f.panel.Sections(5).slots[0], &f.Label103);
  EXPECT_EQ(f.panel.Sections(2).removeMarks[0], &f.Label83);
  EXPECT_EQ(f.panel.Sections(6).bullets[0], &f.Shape28);
  for (int s = 1; s <= 6; ++s) {
    const auto& section = f.panel.Sections(s);
    EXPECT_EQ(section.number, s);
    for (int i = 0; i < 4; ++i) {
      // Every inset control lives in its own section's inset.
      EXPECT_EQ(section.slots[i]->Container(), section.inset) << s << " slot " << i;
      EXPECT_EQ(section.rows[i]->Container(), section.inset) << s << " row " << i;
      EXPECT_EQ(section.removeMarks[i]->Container(), section.inset) << s << " mark " << i;
    }
  }
}

}  // namespace
