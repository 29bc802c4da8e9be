// The scripted doubles other tests lean on: they answer from their queues,
// keep what they were asked, and follow the real services' rules.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "ScriptedPlatform.h"
#include "TestFolders.h"

namespace support {
namespace {

// Answers are queued and records read on the doubles of `p`, while the calls go through `p.Get()`,
// so the case also proves that both sides reach the same objects. A queued Cancel and an empty
// queue look alike to the caller: both give nullopt.
TEST(ScriptedDialogs, AnswerInOrderThenCancel) {
  ScriptedPlatform p;
  p.fileDialog.Answer(QStringLiteral("/texts/a.txt"));
  p.fileDialog.Cancel();
  const platform::OpenFileRequest request{
      QStringLiteral("Открыть"), {{QStringLiteral("Тексты"), QStringLiteral("*.txt")}}, {}};
  EXPECT_EQ(p.Get().fileDialog.GetOpenFileName(request), QStringLiteral("/texts/a.txt"));
  EXPECT_EQ(p.Get().fileDialog.GetOpenFileName(request), std::nullopt);
  EXPECT_EQ(p.Get().fileDialog.GetOpenFileName(request), std::nullopt);  // the queue ran dry
  // The call that found the queue empty is recorded too, so two queued answers stand beside three
  // requests.
  ASSERT_EQ(p.fileDialog.requests.size(), 3);
  EXPECT_EQ(p.fileDialog.requests[0].title, QStringLiteral("Открыть"));
  EXPECT_EQ(p.fileDialog.requests[0].filters[0].patterns, QStringLiteral("*.txt"));

  const platform::FontChoice font{QStringLiteral("Arial"), 12, true, false, false};
  p.fontDialog.Answer(font);
  EXPECT_EQ(p.Get().fontDialog.ChooseFont({}), font);
  EXPECT_EQ(p.Get().fontDialog.ChooseFont(font), std::nullopt);
  // The parentheses are needed because the preprocessor would take the comma inside the braces for
  // one between macro arguments.
  EXPECT_EQ(p.fontDialog.requests, (QList<platform::FontChoice>{{}, font}));
}

// An answer of a colour alone hands back the custom colours the caller offered; an answer that
// carries its own set replaces them. The offered and edited sets differ in slots 0 and 15, so
// comparing whole sets tells which one came back.
TEST(ScriptedDialogs, TheColourDialogKeepsOrReplacesTheCustomColours) {
  ScriptedPlatform p;
  platform::CustomColours offered{};
  offered[0] = 0x00112233;
  platform::CustomColours edited{};
  edited[15] = 0x00ABCDEF;
  p.colourDialog.Answer(0x000000FF);
  p.colourDialog.Answer({0x0000FF00, edited});
  p.colourDialog.Cancel();

  const auto kept = p.Get().colourDialog.ChooseColour(0x00FFFFFF, offered);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->colour, 0x000000FFu);
  EXPECT_EQ(kept->custom, offered);
  const auto replaced = p.Get().colourDialog.ChooseColour(0x00FFFFFF, offered);
  ASSERT_TRUE(replaced.has_value());
  EXPECT_EQ(replaced->custom, edited);
  EXPECT_EQ(p.Get().colourDialog.ChooseColour(0x00FFFFFF, offered), std::nullopt);
  ASSERT_EQ(p.colourDialog.requests.size(), 3);
  EXPECT_EQ(p.colourDialog.requests[0].seed, 0x00FFFFFFu);
  EXPECT_EQ(p.colourDialog.requests[0].custom, offered);
}

// Calls on `tray` are the program's side, calls on `p.tray` the user's. The order matters: a
// balloon needs the icon added first, and a menu click needs the menu popped up and an enabled
// entry.
TEST(ScriptedTrayIcon, FollowsTheRulesOfTheRealIcon) {
  ScriptedPlatform p;
  QStringList events;
  p.tray.onMenuChosen = [&](int i) { events << QStringLiteral("menu %1").arg(i); };
  p.tray.onBalloonShown = [&] { events << QStringLiteral("balloon shown"); };
  p.tray.onMouseUp = [&](int b) { events << QStringLiteral("up %1").arg(b); };

  platform::TrayIcon& tray = p.Get().trayIcon;
  tray.ShowBalloon(QStringLiteral("t"), QStringLiteral("m"), 1, 100);  // no icon up yet
  tray.Add(QImage(), QStringLiteral("подсказка"));
  tray.SetMenu({{QStringLiteral("Восстановить"), {}, true}, {QStringLiteral("Нельзя"), {}, false}}, 0);
  EXPECT_FALSE(p.tray.ClickMenu(0));  // the menu is not up
  tray.PopupMenu();
  EXPECT_FALSE(p.tray.ClickMenu(1));  // disabled
  EXPECT_TRUE(p.tray.ClickMenu(0));
  EXPECT_FALSE(p.tray.ClickMenu(0));  // choosing closed it
  tray.ShowBalloon(QStringLiteral("Ладовир 2"), QStringLiteral("работает"), 1, 100);
  p.tray.Click(2);

  EXPECT_TRUE(p.tray.shown);
  EXPECT_EQ(p.tray.tip, QStringLiteral("подсказка"));
  EXPECT_EQ(p.tray.defaultIndex, 0);
  // Of the two ShowBalloon calls only the one made after Add counts as shown; the early one also
  // raised no balloon event.
  ASSERT_EQ(p.tray.shownBalloons.size(), 1);
  EXPECT_EQ(p.tray.shownBalloons[0].title, QStringLiteral("Ладовир 2"));
  // The three refused menu clicks left no event, so "menu 0" stands here once.
  EXPECT_EQ(events, (QStringList{QStringLiteral("menu 0"), QStringLiteral("balloon shown"), QStringLiteral("up 2")}));
  // The log holds what the program asked for, the refused balloon included, but not the user's
  // clicks.
  EXPECT_EQ(p.tray.calls, (QStringList{QStringLiteral("ShowBalloon"), QStringLiteral("Add"), QStringLiteral("SetMenu"),
                                       QStringLiteral("PopupMenu"), QStringLiteral("ShowBalloon")}));

  ScriptedTrayIcon none;
  none.available = false;
  none.Add(QImage(), QString());
  EXPECT_FALSE(none.IsShown());
  EXPECT_FALSE(none.SupportsBalloons());
}

// The low bit reports a press once and is cleared by the read; the high bit stays for as long as
// the key is held.
TEST(ScriptedHotKeys, APressIsReadOnceAHeldKeyUntilLetGo) {
  ScriptedHotKeys keys;
  keys.Press(platform::HotKeys::Escape);
  EXPECT_EQ(keys.AsyncKeyState(platform::HotKeys::Space), 0);
  EXPECT_EQ(keys.AsyncKeyState(platform::HotKeys::Escape), 1);
  EXPECT_EQ(keys.AsyncKeyState(platform::HotKeys::Escape), 0);
  keys.Hold(platform::HotKeys::Space);
  // The cast matters: as a short 0x8001 is -32767, while the bare literal is the int 32769, and
  // the two would not compare equal.
  EXPECT_EQ(keys.AsyncKeyState(platform::HotKeys::Space), static_cast<short>(0x8001));
  EXPECT_EQ(keys.AsyncKeyState(platform::HotKeys::Space), static_cast<short>(0x8000));
  keys.LetGo(platform::HotKeys::Space);
  EXPECT_EQ(keys.AsyncKeyState(platform::HotKeys::Space), 0);
  // Reads of idle keys count as well: two of Escape and four of Space.
  EXPECT_EQ(keys.reads.size(), 6);
}

TEST(ScriptedDownloader, WritesServedBodiesAndFailsEverythingElse) {
  ScriptedDownloader downloader;
  const QString target = QDir(TestFolder()).filePath(QStringLiteral("UpdateFile"));
  downloader.Serve(QStringLiteral("http://host/ui/LD2UpdateFile.txt"), "20240315");
  downloader.Fail(QStringLiteral("http://host/broken"));

  EXPECT_FALSE(downloader.DownloadFile(QStringLiteral("http://host/broken"), target));
  EXPECT_FALSE(downloader.DownloadFile(QStringLiteral("http://host/unknown"), target));
  // Checked before the successful download, which creates the file at this same path; a failed one
  // must leave nothing there.
  EXPECT_FALSE(QFile::exists(target));
  ASSERT_TRUE(downloader.DownloadFile(QStringLiteral("http://host/ui/LD2UpdateFile.txt"), target));
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "20240315");
  ASSERT_EQ(downloader.requests.size(), 3);
  // The two failed downloads take places 0 and 1, so the served one is at 2.
  EXPECT_EQ(downloader.requests[2].localFile, target);
}

TEST(ScriptedSmallServices, AnswerFromTheirScripts) {
  ScriptedPlatform p;
  p.random.Queue({0.25, 0.75});
  // The seed is only recorded: the numbers still come from the queue in order, then 0.0 once it is
  // empty.
  p.Get().random.Seed(7);
  EXPECT_EQ(p.Get().random.Next(), 0.25);
  EXPECT_EQ(p.Get().random.Next(), 0.75);
  EXPECT_EQ(p.Get().random.Next(), 0.0);
  EXPECT_EQ(p.random.seeds, QList<quint64>{7});

  // One scripted refusal: the first replacement fails and leaves the arrow alone, and the next
  // succeeds because no answer is left.
  p.pointer.answers = {false};
  EXPECT_FALSE(p.Get().pointer.ReplaceArrow(QStringLiteral("bad.cur")));
  EXPECT_FALSE(p.Get().pointer.IsReplaced());
  EXPECT_TRUE(p.Get().pointer.ReplaceArrow(QStringLiteral("good.cur")));
  EXPECT_EQ(p.pointer.current, QStringLiteral("good.cur"));
  p.Get().pointer.RestoreArrow();
  EXPECT_FALSE(p.Get().pointer.IsReplaced());

  p.instanceGuard.anotherInstance = true;
  EXPECT_FALSE(p.Get().instanceGuard.Acquire(QStringLiteral("viz app.previnstance research")));
  p.instanceGuard.anotherInstance = false;
  EXPECT_TRUE(p.Get().instanceGuard.Acquire(QStringLiteral("viz app.previnstance research")));
  // The refused attempt is recorded along with the granted one.
  EXPECT_EQ(p.instanceGuard.acquired.size(), 2);

  const QDateTime start = p.Get().clock.Now();
  p.clock.Advance(1500);
  // An exact 1500 requires that the scripted clock does not run on by itself between the two
  // readings.
  EXPECT_EQ(start.msecsTo(p.Get().clock.Now()), 1500);
}

}  // namespace
}  // namespace support
