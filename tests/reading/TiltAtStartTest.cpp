// The tilted text after a fresh start: the window is turned by the angle the
// bar of page 3.1 shows, whatever the start-up's own setting of the shared
// bar left behind.

#include <QTransform>
#include <cmath>

#include "ReadingSteps.h"
#include "StartedWindow.h"

namespace readingtest {
namespace {

class TiltAtStart : public ReadingSteps<support::StartedWindow> {
 protected:
  // The angle, in degrees from 0 to 360, by which the tilted window turns
  // the text it draws.
  double DrawnAngle() {
    const QTransform& t = F().Picture29.WorldTransform();
    double degrees = -std::atan2(t.m12(), t.m11()) * 180 / 3.14159265358979;
    if (degrees < 0) degrees += 360;
    return degrees;
  }
};

TEST_F(TiltAtStart, TheTiltedWindowIsTurnedByTheAngleTheBarShows) {
  Form1& f = F();
  // The dialog opens on page 3.2 by the header; "Режимы чтения" leads to
  // page 3.1, where the tilt is turned on.
  ClickHeader(3);
  ASSERT_EQ(f.Label6.Caption(), QStringLiteral("Управление чтением"));
  ASSERT_EQ(f.Label13.Caption(), QStringLiteral("Режимы чтения"));
  input->Click(f.Label13);
  ASSERT_EQ(f.dialog.SectionPage[3], 1);
  ASSERT_EQ(f.Label23.Caption(), QStringLiteral("Текст без наклона"));
  input->Click(f.Label23);
  ASSERT_TRUE(f.reading.TiltedText);
  ASSERT_TRUE(f.HScroll1.Visible());
  const int shown = f.HScroll1.Value();
  EXPECT_EQ(f.Label118.Caption(), QString::number(shown));

  // Back on page 3.2 a text is opened and its first window drawn.
  ASSERT_EQ(f.Label14.Caption(), QStringLiteral("Управление чтением"));
  input->Click(f.Label14);
  ASSERT_EQ(f.Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
  services.fileDialog.Answer(Fixture(QStringLiteral("вечер.txt")));
  input->Click(f.Label16);
  ASSERT_TRUE(f.reading.TextOpen);
  Tick();
  ASSERT_TRUE(f.Picture29.Visible());
  EXPECT_NEAR(DrawnAngle(), shown, 0.01);
}

}  // namespace
}  // namespace readingtest
