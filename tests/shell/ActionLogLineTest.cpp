/*
 * Checks how one line of the action log is put together from second, control name and action word,
 * and how a drop target's name decides between one tab and two before the word.
 */
#include <gtest/gtest.h>

#include "shell/ActionLogLine.h"

namespace {

// The second is written without padding, the name in capitals.
TEST(ActionLogLine, SecondNameTabsAndWord) {
  EXPECT_EQ(shell::ActionLogLine(5, QStringLiteral("Label7"), true, QStringLiteral("CLICK")),
            QStringLiteral("\t5\tLABEL7\t\tCLICK"));
  EXPECT_EQ(shell::ActionLogLine(59, QStringLiteral("LABEL11"), false, QStringLiteral("CLICK")),
            QStringLiteral("\t59\tLABEL11\tCLICK"));
  EXPECT_EQ(shell::ActionLogLine(0, QStringLiteral("Picture22"), true, QStringLiteral("CLICK")),
            QStringLiteral("\t0\tPICTURE22\t\tCLICK"));
}

TEST(ActionLogLine, DropTargetsTakeOneTabByTheirName) {
  struct Case {
    const char* name;
    bool oneTab;
  };
  // For labels the number of digits decides: two give one tab, one or three do not. LABELX1 is as
  // long as LABEL38 but fails for its letter.
  const Case cases[] = {
      {"LABEL38", true},   {"PICTURE11", true}, {"FRAME3", true}, {"PICTURE1", true}, {"LABEL7", false},
      {"LABEL110", false}, {"TEXT2", false},    {"FORM", false},  {"LABELX1", false}, {"LABEL3A", false},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::DropTargetTakesOneTab(QString::fromLatin1(c.name)), c.oneTab) << c.name;
}

}  // namespace
