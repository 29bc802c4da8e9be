// A log-in that loads saved pages: sections 1..4 come up on the user's pages
// while page 5.1 stays in the dialog as it was, without links of its own.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "LogInGesture.h"
#include "ShellProbe.h"
#include "ShownShellFixture.h"
#include "TaskPanelProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "dialog/MenuCatalogue.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

using storage::Variant;

class LogInPagesTest : public shelltest::ShownShellFixture {
 protected:
  // A user of an earlier run, without password, whose sections were left on
  // other pages than the start pages, every frame of those pages pinned.
  void MakeUser(const QString& name, const std::array<int, 7>& pages) {
    const QString folder = DataFolder() + QLatin1Char('/') + name;
    ASSERT_TRUE(QDir().mkpath(folder));
    storage::FileTable files;
    files.Open(1, folder + QStringLiteral("/CurrentSettings"), storage::OpenMode::Random, {.recordLength = 128});
    files.Put(1, 1, Variant::Integer(1));
    files.Put(1, 2, Variant::Integer(0));
    for (int s = 1; s <= 6; ++s) files.Put(1, 3 + s, Variant::Integer(static_cast<qint16>(pages[s])));
    for (int s = 1; s <= 6; ++s)
      for (int p = 1; p <= 4; ++p)
        for (int f = 1; f <= 4; ++f)
          files.Put(1, 10 + 16 * (s - 1) + 4 * (p - 1) + (f - 1), Variant::Integer(p == pages[s] ? 1 : 0));
    files.Close(1);
  }

  // What page 5.1 shows of its own: no page links, no bullets, both boxes.
  void ExpectPageFiveOneAsBuilt(const QString& title) {
    EXPECT_EQ(F().Label6.Caption(), title);
    for (forms::Label* link : {&F().Label13, &F().Label14, &F().Label15}) {
      SCOPED_TRACE(link->Name().toStdString());
      EXPECT_TRUE(link->Caption().isEmpty());
      EXPECT_EQ(link->Width(), 0) << "an empty link takes no click";
    }
    for (forms::Shape* bullet : {&F().Shape18, &F().Shape19, &F().Shape20}) EXPECT_FALSE(bullet->Visible());
    EXPECT_TRUE(F().Text2.IsShown());
    EXPECT_TRUE(F().Text3.IsShown());
  }
};

TEST_F(LogInPagesTest, TheLogInOpensTheSavedPagesAndLeavesPageFiveOneAlone) {
  const std::array<int, 7> saved{0, 3, 1, 3, 1, 1, 1};
  MakeUser(QStringLiteral("Olga"), saved);

  ClickHeader(5);
  ASSERT_TRUE(DialogOpen());
  const QString title = F().Label6.Caption();
  ExpectPageFiveOneAsBuilt(title);

  support::EnterName(*input, F(), QStringLiteral("Olga"));
  ASSERT_TRUE(ShellProbe::KnownUser(F().shell));
  ASSERT_TRUE(ShellProbe::Authenticated(F().shell));
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(F().dialog.SectionPage[s], saved[s]) << s;

  // Page 5.1 still stands in the dialog as it was built.
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(F().dialog.SupMenuSection, 5);
  ExpectPageFiveOneAsBuilt(title);
  EXPECT_EQ(F().Text2.Text(), QStringLiteral("Olga"));

  // Every section's inset shows the frames of its saved page.
  for (int s = 1; s <= 4; ++s) {
    const dialog::MenuPage* page = dialog::FindPage(s, saved[s]);
    ASSERT_NE(page, nullptr);
    for (const dialog::MenuFrame& frame : page->frames) {
      if (frame.slot == 0) continue;
      if (s == 3 && saved[s] == 3 && frame.number == 4) continue;  // only in its own reading mode
      const forms::Label& slot = *F().panel.Sections(s).slots[frame.slot - 1];
      EXPECT_TRUE(slot.Visible()) << s << " slot " << frame.slot;
      EXPECT_EQ(slot.Caption(), dialog::Text(frame.slotCaption)) << s << " slot " << frame.slot;
    }
  }

  // Each section opens on its saved page.
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    ClickHeader(s);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(F().dialog.SupMenuSection, s);
    EXPECT_EQ(F().Label6.Caption(), TaskPanelProbe::PageName(s, saved[s]));
  }
}

}  // namespace
