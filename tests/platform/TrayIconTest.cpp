/*
 * Exercises a QtTrayIcon from both sides: calls go in through its own methods, while events are
 * produced by emitting the signals of the QSystemTrayIcon it exposes or by triggering its menu's
 * actions. What comes out is whatever reaches the handlers. Where an EventLog is attached, each
 * callback adds one line of text, so comparing a single list checks the kind, the argument and the
 * order of events together. The offscreen platform has no notification area, so no desktop can add
 * events of its own.
 */
#include "platform/qt/QtTrayIcon.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <stdexcept>

namespace platform {
namespace {

QImage Icon(QColor colour) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// The tray icon's events written down in order.
struct EventLog {
  // The handlers capture this log's address, so it must stay where it was built and exist whenever
  // the tray raises an event. Building it overwrites the handlers set before; a test that needs
  // its own handler assigns it afterwards.
  explicit EventLog(TrayIcon& tray) {
    tray.onMouseDown = [this](int b) { events << QStringLiteral("down %1").arg(b); };
    tray.onMouseUp = [this](int b) { events << QStringLiteral("up %1").arg(b); };
    tray.onMouseMove = [this] { events << QStringLiteral("move"); };
    tray.onDoubleClick = [this] { events << QStringLiteral("double"); };
    tray.onMenuChosen = [this](int i) { events << QStringLiteral("menu %1").arg(i); };
    tray.onBalloonShown = [this] { events << QStringLiteral("balloon shown"); };
    tray.onBalloonHidden = [this] { events << QStringLiteral("balloon hidden"); };
    tray.onBalloonTimedOut = [this] { events << QStringLiteral("balloon timed out"); };
    tray.onBalloonClicked = [this] { events << QStringLiteral("balloon clicked"); };
  }
  QStringList events;
};

const QList<TrayMenuEntry> menuRows = {
    {QStringLiteral("Восстановить окно программы"), QStringLiteral("restore"), true},
    {QStringLiteral("Недоступно"), QStringLiteral("off"), false},
    {QStringLiteral("Выйти из программы"), QStringLiteral("exit"), true},
};

TEST(QtTrayIcon, WithoutANotificationAreaEveryCallIsHarmless) {
  QtTrayIcon tray;
  EventLog log(tray);
  ASSERT_FALSE(tray.Available()) << "the offscreen platform has no notification area";
  EXPECT_FALSE(tray.SupportsBalloons());

  tray.Add(Icon(Qt::red), QStringLiteral("Ладовир 2"));
  EXPECT_FALSE(tray.IsShown());
  tray.SetIcon(Icon(Qt::blue));
  tray.SetToolTip(QStringLiteral("другая подсказка"));
  tray.SetMenu(menuRows, 0);
  tray.PopupMenu();
  EXPECT_FALSE(tray.Menu().isVisible());
  tray.ShowBalloon(QStringLiteral("Ладовир 2"), QStringLiteral("Программа работает"), 1, 10);
  // Runs the event loop for a moment, so that a late balloon event would reach the log before it
  // is compared.
  QTest::qWait(30);
  tray.Remove();
  tray.Remove();
  EXPECT_FALSE(tray.IsShown());
  EXPECT_EQ(log.events, QStringList());  // no balloon was shown, so none ends
}

TEST(QtTrayIcon, ActivationsBecomeTheProgramsMouseEvents) {
  const struct {
    QSystemTrayIcon::ActivationReason reason;
    QStringList events;
  } cases[] = {
      {QSystemTrayIcon::Trigger, {QStringLiteral("down 1"), QStringLiteral("up 1")}},
      {QSystemTrayIcon::Context, {QStringLiteral("down 2"), QStringLiteral("up 2")}},
      {QSystemTrayIcon::MiddleClick, {QStringLiteral("down 4"), QStringLiteral("up 4")}},
      {QSystemTrayIcon::DoubleClick, {QStringLiteral("double")}},
      {QSystemTrayIcon::Unknown, {}},
  };
  QtTrayIcon tray;
  EventLog log(tray);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // One log serves all the cases, so events left from the previous reason would fail the next
    // comparison.
    log.events.clear();
    Q_EMIT tray.Icon().activated(c.reason);  // the desktop's part
    EXPECT_EQ(log.events, c.events);
  }
  log.events.clear();
  Q_EMIT tray.Icon().messageClicked();
  EXPECT_EQ(log.events, QStringList{QStringLiteral("balloon clicked")});
}

TEST(QtTrayIcon, TheMenuIsRebuiltFromTheProgramsRows) {
  QtTrayIcon tray;
  EventLog log(tray);
  // These rows must leave no trace: if the second call appended instead of rebuilding, the menu
  // would hold four actions, not three.
  tray.SetMenu({{QStringLiteral("старое"), QString(), true}}, -1);
  tray.SetMenu(menuRows, 2);

  const QList<QAction*> actions = tray.Menu().actions();
  ASSERT_EQ(actions.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actions[i]->text(), menuRows[i].caption);
    EXPECT_EQ(actions[i]->isEnabled(), menuRows[i].enabled);
    EXPECT_EQ(actions[i]->font().bold(), i == 2);  // the default item stands out
  }
  EXPECT_EQ(tray.Menu().defaultAction(), actions[2]);

  // Triggered out of row order, which shows that the number reported is the row's index and not a
  // count of choices.
  actions[2]->trigger();
  actions[0]->trigger();
  EXPECT_EQ(log.events, (QStringList{QStringLiteral("menu 2"), QStringLiteral("menu 0")}));
}

TEST(QtTrayIcon, ADashRowIsASeparatorAndTheRowsAfterItKeepTheirIndex) {
  QtTrayIcon tray;
  EventLog log(tray);
  tray.SetMenu({{QStringLiteral("Восстановить окно программы"), QStringLiteral("restore"), true},
                {QStringLiteral("-"), QString(), true},
                {QStringLiteral("Выйти из программы"), QStringLiteral("exit"), true}},
               0);

  const QList<QAction*> actions = tray.Menu().actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_FALSE(actions[2]->isSeparator());
  // The separator counts as row 1, so this row reports 2; numbering only the rows that can be
  // chosen would give 1.
  actions[2]->trigger();
  EXPECT_EQ(log.events, QStringList{QStringLiteral("menu 2")});
}

TEST(QtTrayIcon, AFailingHandlerDoesNotStopTheNextEvent) {
  QtTrayIcon tray;
  EventLog log(tray);
  // Set after the log, so it replaces the log's own handler. One Trigger raises down and then up;
  // the first throws, and only "up 1" is recorded.
  tray.onMouseDown = [](int) { throw std::runtime_error("handler failed"); };
  EXPECT_NO_THROW(Q_EMIT tray.Icon().activated(QSystemTrayIcon::Trigger));
  EXPECT_EQ(log.events, QStringList{QStringLiteral("up 1")});
}

TEST(QtTrayIcon, AHandlerMayReplaceItselfWhileRunning) {
  QtTrayIcon tray;
  int calls = 0;
  tray.onDoubleClick = [&] {
    ++calls;
    tray.onDoubleClick = nullptr;  // destroys the running handler's original
  };
  Q_EMIT tray.Icon().activated(QSystemTrayIcon::DoubleClick);
  // The handler is now empty, so this activation must be skipped and the count stays at 1.
  Q_EMIT tray.Icon().activated(QSystemTrayIcon::DoubleClick);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
