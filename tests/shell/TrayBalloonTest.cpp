// The balloon the hide to the tray shows, in a real XEmbed notification area
// without a notification service: Space after a logged action hides the
// window, the icon is made anew, and the balloon "Окно программы свёрнуто в
// область задач" comes up pointing at that icon, from the moment it shows.
// On a 24-pixel panel the icon keeps its size as it docks; on a 32-pixel one
// the area resizes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <optional>

#include "RealTrayFixture.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "shell/Shell.h"

namespace {

const QString Notice = QStringLiteral("Окно программы свёрнуто в область задач");

// Qt draws the balloon of an XEmbed notification area as a window of this
// class, its arrow's tip at the point it was given.
constexpr char BalloonClass[] = "QBalloonTip";

// How far the balloon's window may lie from the icon's middle: its arrow
// ends at that point, drawn inside the window.
constexpr int ArrowSlack = 4;

// Where the balloon's window stood when it first showed, and its text.
class FirstBalloon : public QObject {
 public:
  FirstBalloon() { QCoreApplication::instance()->installEventFilter(this); }
  ~FirstBalloon() override { QCoreApplication::instance()->removeEventFilter(this); }

  std::optional<QRect> place;
  QStringList texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !place && watched->inherits(BalloonClass)) {
      const auto* balloon = static_cast<QWidget*>(watched);
      place = balloon->frameGeometry();
      for (const QLabel* label : balloon->findChildren<QLabel*>()) texts << label->text();
    }
    return false;
  }
};

struct PanelCase {
  const char* name;
  int height;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class TrayBalloon : public shelltest::RealTrayFixture, public testing::WithParamInterface<PanelCase> {
 protected:
  platform::KeyEventHotKeys hotKeys;
};

TEST_P(TrayBalloon, PointsAtTheIconFromTheMomentItShows) {
  if (RanOnOwnDesktop(GetParam().height)) return;
  StartWithRealTray({.hotKeys = &hotKeys});
  if (HasFatalFailure()) return;
  hotKeys.Watch(form->Widget());
  // Hiding waits for a first logged action.
  form->shell.LogAction(QStringLiteral("Label21"), false, QStringLiteral("CLICK"));
  form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));

  FirstBalloon balloon;
  QTest::keyClick(form->Widget()->windowHandle(), Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Widget()->isVisible(); }, 5000)) << "the window went to the tray";
  ASSERT_TRUE(QTest::qWaitFor([&] { return balloon.place.has_value(); }, 10000)) << "a balloon came up";
  EXPECT_TRUE(balloon.texts.contains(Notice)) << balloon.texts.join(QLatin1Char('|')).toStdString();

  const QRect icon = DockedIcon();
  ASSERT_TRUE(icon.isValid()) << "the new icon was docked in the notification area";
  const QRect first = *balloon.place;
  EXPECT_TRUE(first.adjusted(-ArrowSlack, -ArrowSlack, ArrowSlack, ArrowSlack).contains(icon.center()))
      << "the balloon first showed at " << testing::PrintToString(first) << ", the icon lies at "
      << testing::PrintToString(icon);
}

INSTANTIATE_TEST_SUITE_P(Panels, TrayBalloon,
                         testing::Values(PanelCase{"TwentyFourPixelsHigh", 24}, PanelCase{"ThirtyTwoPixelsHigh", 32}),
                         [](const testing::TestParamInfo<PanelCase>& row) { return std::string(row.param.name); });

}  // namespace
