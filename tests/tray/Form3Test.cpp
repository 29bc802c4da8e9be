// The tray icon component on the scripted notification area: loading at
// first use, the menu rows and their indices, text lengths, balloons, the
// desktop's notifications as events, and unloading.

#include <gtest/gtest.h>

#include <QStringList>

#include "ScriptedTrayIcon.h"
#include "tray/Form3.h"

namespace {

using support::ScriptedTrayIcon;
using tray::Form3;

// Every call builds a separate image, but equal colours give images that compare equal, which the
// icon checks rely on.
QImage Icon(QColor colour) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QStringList Captions(const QList<platform::TrayMenuEntry>& rows) {
  QStringList captions;
  for (const auto& row : rows) captions << row.caption;
  return captions;
}

// Pairs one component with a scripted notification area that records the calls made to it and can
// play the desktop's part by raising clicks and balloon notifications. Tests that need control
// over lifetime build their own component instead.
class Form3Test : public testing::Test {
 protected:
  // The component with the three rows the program gives it.
  Form3& WithThreeRows() {
    EXPECT_EQ(component.AddMenuItem(QStringLiteral("Восстановить"), QStringLiteral("restore"), false), 0);
    // The "-" row takes an index like any other, so the exit row is number 2.
    EXPECT_EQ(component.AddMenuItem(QStringLiteral("-"), QString(), false), 1);
    EXPECT_EQ(component.AddMenuItem(QStringLiteral("Выйти"), QStringLiteral("exit"), false), 2);
    return component;
  }

  // Declared before the component so that it is built first and destroyed last: the component
  // takes its icon down through the area when it goes.
  ScriptedTrayIcon area;
  Form3 component{area, Icon(Qt::red)};
};

TEST_F(Form3Test, TheIconGoesUpAtTheFirstUseAndDownWithTheComponent) {
  {
    // Construction alone must not touch the area. Reading the tooltip on the next lines is the
    // first use, and that puts the icon up with the default tip.
    Form3 local(area, Icon(Qt::red));
    EXPECT_TRUE(area.calls.isEmpty());
    EXPECT_EQ(local.ToolTip(), QStringLiteral("BETA Version"));
    EXPECT_TRUE(area.shown);
    EXPECT_EQ(area.tip, QStringLiteral("BETA Version"));
    EXPECT_EQ(area.icon, Icon(Qt::red));
    EXPECT_TRUE(local.IconShown());
  }
  EXPECT_FALSE(area.shown);
  EXPECT_EQ(area.calls.first(), QStringLiteral("Add"));
  EXPECT_EQ(area.calls.last(), QStringLiteral("Remove"));

  // Gone with it: its events.
  area.Click(2);
  // The click before this must reach no destroyed component, so the handler has to be empty once
  // the component is gone.
  EXPECT_FALSE(area.onMouseUp);
}

TEST_F(Form3Test, WithoutANotificationAreaTheIconIsNotShown) {
  area.available = false;
  EXPECT_FALSE(component.IconShown());
}

TEST_F(Form3Test, RowsAreNumberedFromZeroAndTheFirstIsTheDefault) {
  WithThreeRows();
  EXPECT_EQ(Captions(area.menu),
            (QStringList{QStringLiteral("Восстановить"), QStringLiteral("-"), QStringLiteral("Выйти")}));
  EXPECT_EQ(area.menu[2].key, QStringLiteral("exit"));
  EXPECT_EQ(component.DefaultMenuIndex(), 0);
  EXPECT_EQ(area.defaultIndex, 0);

  // With three rows the valid indices are 0 to 2. Asking for 99 while 2 is the default gives 0, so
  // a bad index falls back to the first row and does not keep the previous choice.
  const struct { int asked, stored; } defaults[] = {{2, 2}, {99, 0}, {-1, 0}, {1, 1}};
  for (const auto& d : defaults) {
    component.SetDefaultMenuIndex(d.asked);
    EXPECT_EQ(component.DefaultMenuIndex(), d.stored) << d.asked;
    EXPECT_EQ(area.defaultIndex, d.stored) << d.asked;
  }
  // The last argument makes the new row the default, so the index moves from 1 to 3.
  EXPECT_EQ(component.AddMenuItem(QStringLiteral("Ещё"), QStringLiteral("more"), true), 3);
  EXPECT_EQ(component.DefaultMenuIndex(), 3);
}

TEST_F(Form3Test, RemovingARowMovesTheLaterRowsUpAndRowZeroOnlyLosesItsCaption) {
  WithThreeRows();
  // Row 1 goes away completely, and the exit row moves from index 2 to 1 together with its key.
  // Code that remembers indices across a removal would then point at the wrong row.
  EXPECT_EQ(component.RemoveMenuItem(1), 0);
  ASSERT_EQ(component.mnuSysTray().size(), 2u);
  EXPECT_EQ(Captions(area.menu), (QStringList{QStringLiteral("Восстановить"), QStringLiteral("Выйти")}));
  EXPECT_EQ(area.menu[1].key, QStringLiteral("exit"));

  // An index past the end changes nothing.
  component.RemoveMenuItem(7);
  EXPECT_EQ(component.mnuSysTray().size(), 2u);
  // Row 0 stays in the menu with its key and loses only the caption, so the count remains 2 and
  // the exit row keeps index 1.
  component.RemoveMenuItem(0);
  ASSERT_EQ(component.mnuSysTray().size(), 2u);
  EXPECT_EQ(Captions(area.menu), (QStringList{QStringLiteral(""), QStringLiteral("Выйти")}));
  EXPECT_EQ(area.menu[0].key, QStringLiteral("restore"));
}

TEST_F(Form3Test, AChosenRowRaisesMenuClickWithItsIndexAndKey) {
  WithThreeRows();
  component.EnableMenuItem(0, false);
  component.EnableMenuItem(5, false);  // no such row: nothing
  QStringList clicks;
  // Index and key are joined into one text, so a single comparison covers both.
  component.MenuClick = [&](int index, const QString& key) { clicks << QStringLiteral("%1 %2").arg(index).arg(key); };

  component.ShowMenu();
  EXPECT_TRUE(area.menuOpen);
  // The refused click must also raise no event, which the single entry expected in the list
  // confirms.
  EXPECT_FALSE(area.ClickMenu(0));  // disabled
  EXPECT_TRUE(area.ClickMenu(2));
  EXPECT_EQ(clicks, QStringList{QStringLiteral("2 exit")});
}

TEST_F(Form3Test, TheDesktopsNotificationsBecomeEvents) {
  // All handlers append to one list, so the test checks the order of the events as well as their
  // arguments.
  QStringList events;
  component.SysTrayMouseDown = [&](int b) { events << QStringLiteral("down %1").arg(b); };
  component.SysTrayMouseUp = [&](int b) { events << QStringLiteral("up %1").arg(b); };
  component.SysTrayMouseMove = [&] { events << QStringLiteral("move"); };
  component.SysTrayDoubleClick = [&](int b) { events << QStringLiteral("double %1").arg(b); };
  component.BalloonShow = [&] { events << QStringLiteral("balloon shown"); };
  component.BalloonHide = [&] { events << QStringLiteral("balloon hidden"); };
  component.BalloonTimeOut = [&] { events << QStringLiteral("balloon timed out"); };
  component.BalloonClicked = [&] { events << QStringLiteral("balloon clicked"); };
  component.IconShown();  // loads

  area.Click(1);
  area.Click(2);
  area.MouseMove();
  // A double click carries no button here and is expected to arrive as button 1.
  area.DoubleClick();
  // Showing the balloon is itself expected to raise the shown event, ahead of the three raised by
  // hand below.
  component.ShowBalloonTip(QStringLiteral("m"), QStringLiteral("t"), 1, 30000);
  area.ClickBalloon();
  area.TimeOutBalloon();
  area.HideBalloon();
  EXPECT_EQ(events, (QStringList{QStringLiteral("down 1"), QStringLiteral("up 1"), QStringLiteral("down 2"),
                                 QStringLiteral("up 2"), QStringLiteral("move"), QStringLiteral("double 1"),
                                 QStringLiteral("balloon shown"), QStringLiteral("balloon clicked"),
                                 QStringLiteral("balloon timed out"), QStringLiteral("balloon hidden")}));
}

TEST_F(Form3Test, TextsAreCutToTheirFields) {
  const QString longText(300, QLatin1Char('a'));
  // Each text starts at 300 characters, longer than every limit. Without balloon support the tip
  // limit drops from 127 to 63, and the message and title sizes are placeholders that the loop
  // never reads.
  const struct {
    const char* name;
    bool balloons;
    qsizetype tip, message, title;
  } cases[] = {{"with balloons", true, 127, 255, 63}, {"without balloons", false, 63, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh area for each case keeps the recorded calls apart; like the fixture's, it must
    // outlive the component built on it.
    ScriptedTrayIcon desk;
    desk.balloons = c.balloons;
    Form3 local(desk, Icon(Qt::red));
    local.SetToolTip(longText);
    EXPECT_EQ(local.ToolTip().size(), c.tip);
    EXPECT_EQ(desk.tip.size(), c.tip);
    local.ShowBalloonTip(longText, longText, 2, 30000);
    if (!c.balloons) {
      // Without balloon support the request must be dropped before it reaches the area.
      EXPECT_FALSE(desk.calls.contains(QStringLiteral("ShowBalloon")));
      continue;
    }
    ASSERT_EQ(desk.shownBalloons.size(), 1);
    EXPECT_EQ(desk.shownBalloons[0].message.size(), c.message);
    EXPECT_EQ(desk.shownBalloons[0].title.size(), c.title);
    EXPECT_EQ(desk.shownBalloons[0].icon, 2);
    EXPECT_EQ(desk.shownBalloons[0].timeoutMs, 30000);
  }
}

TEST_F(Form3Test, AnEmptyTipKeepsTheTipAndTheSameIconIsNotSentAgain) {
  component.SetToolTip(QStringLiteral("Ладовир 2"));
  // An empty text does not clear the tip: the kept one is sent a second time, which makes the
  // count below 2.
  component.SetToolTip(QString());
  EXPECT_EQ(component.ToolTip(), QStringLiteral("Ладовир 2"));
  EXPECT_EQ(area.calls.count(QStringLiteral("SetToolTip")), 2);  // sent again all the same

  // This is a new image object with the same pixels, so the component has to compare contents to
  // see that nothing changed.
  component.SetIconHandle(Icon(Qt::red));
  EXPECT_FALSE(area.calls.contains(QStringLiteral("SetIcon")));
  component.SetIconHandle(Icon(Qt::blue));
  EXPECT_EQ(area.icon, Icon(Qt::blue));
  EXPECT_EQ(component.IconHandle(), Icon(Qt::blue));
}

// Covers a handler that destroys the very component that is calling it.
TEST_F(Form3Test, AMenuClickMayUnloadTheComponent) {
  auto owned = std::make_unique<Form3>(area, Icon(Qt::red));
  owned->AddMenuItem(QStringLiteral("Выйти"), QStringLiteral("exit"), false);
  QString key;
  owned->MenuClick = [&](int, const QString& sKey) {
    // From here the component is gone, yet the handler still reads its key argument and its
    // captures. Both must therefore live independently of the component for the length of the
    // call; a reference into the component's own rows or callback would dangle.
    owned.reset();  // as the end of work removes the icon
    key = sKey;
  };
  owned->ShowMenu();
  EXPECT_TRUE(area.ClickMenu(0));
  EXPECT_EQ(key, QStringLiteral("exit"));
  // Destroying the component inside the handler still takes the icon down.
  EXPECT_FALSE(area.shown);
}

}  // namespace
