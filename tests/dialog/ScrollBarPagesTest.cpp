// The reading pages' scroll bars: ranges, the mode's values, and stored
// values that no longer fit a bar's range.

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "DialogProbe.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "reading/Reading.h"

namespace {

class ScrollBarPages : public dialogtest::DialogFixture {
 protected:
  void SwitchSection3To(Form1& f, const char* pageName) {
    f.Label14.SetCaption(QString::fromUtf8(pageName));
    f.dialog.ActiveLabel = &f.Label14;
    f.insets.InsetSlotCount = 0;
    DialogProbe::SelectThirdMenu(f.dialog);
  }
};

TEST_F(ScrollBarPages, NumbersPageShowsTheModesValues) {
  Form1& f = Window();
  f.reading.ReadingMode = 2;
  f.reading.CharsPerWindowByMode[2] = 350;
  f.reading.DelayTimeByMode[2] = 40;
  f.reading.TextWidthByMode[2] = 300;
  DialogProbe::ShowPage(f.dialog, 3, 3);
  EXPECT_EQ(f.HScroll1.Min(), 10);
  EXPECT_EQ(f.HScroll1.Max(), 5000);
  EXPECT_EQ(f.HScroll1.Value(), 350);
  EXPECT_EQ(f.Label118.Caption(), QStringLiteral("350"));
  EXPECT_EQ(f.HScroll3.Value(), 40);
  EXPECT_EQ(f.Label121.Caption(), QStringLiteral("40"));
  EXPECT_EQ(f.HScroll6.Value(), 300);
  EXPECT_EQ(f.Label123.Caption(), QStringLiteral("300"));
  EXPECT_TRUE(f.HScroll6.Visible());
  EXPECT_EQ(f.HScroll6.Left(), 3840);
  EXPECT_EQ(f.HScroll6.Width(), 2160);
  const int freeWidth = static_cast<int>(std::lround((f.Width() - f.Picture1.Width() - 360) / 15)) / 10 * 10;
  EXPECT_EQ(f.HScroll6.Max(), std::max(200, freeWidth));
}

// A stored width wider than the window allows is shown at the bar's end and
// the page is finished all the same.
TEST_F(ScrollBarPages, StoredValueOutsideTheRangeIsClampedAndThePageFinished) {
  Form1& f = Window();
  f.reading.ReadingMode = 3;
  f.reading.TextWidthByMode[3] = 30000;
  f.reading.CharsPerWindowByMode[3] = 9000;
  f.reading.DelayTimeByMode[3] = 1;
  f.reading.TextWindowCount = 40;
  DialogProbe::ShowPage(f.dialog, 3, 3);
  EXPECT_EQ(f.HScroll6.Value(), f.HScroll6.Max());
  EXPECT_EQ(f.Label123.Caption(), QString::number(f.HScroll6.Max()));
  EXPECT_EQ(f.HScroll1.Value(), 5000);
  EXPECT_EQ(f.Label118.Caption(), QStringLiteral("5000"));
  EXPECT_EQ(f.HScroll3.Value(), 10);
  EXPECT_EQ(f.HScroll8.Value(), 10);
  EXPECT_EQ(f.Label117.Caption(), QStringLiteral("10"));
  // The rest of the page was built.
  EXPECT_TRUE(f.Frame4.Visible());
  EXPECT_EQ(f.dialog.SupMenuHeight, 7145);
  EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Общие настройки"));
}

TEST_F(ScrollBarPages, TiltPageClampsAStoredAngle) {
  Form1& f = Window();
  f.reading.TiltAngleByMode[1] = 500;
  DialogProbe::ShowPage(f.dialog, 3, 1);
  EXPECT_EQ(f.HScroll1.Max(), 360);
  EXPECT_EQ(f.HScroll1.Value(), 360);
  EXPECT_EQ(f.Label118.Caption(), QStringLiteral("360"));
  EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Режимы чтения"));
}

// HScroll1 serves the tilt angle on page 3.1 and the characters on page 3.3;
// switching between them must not feed one number into the other through
// the bar's change handler.
TEST_F(ScrollBarPages, SwitchingBetweenTheSharedBarsPagesStoresNothing) {
  Form1& f = Window();
  f.reading.CharsPerWindowByMode[1] = 500;
  f.reading.TiltAngleByMode[1] = 5;
  int changes = 0;
  f.HScroll1.Change = [&] { ++changes; };
  f.dialog.SectionPage[3] = 3;
  DialogProbe::ShowPage(f.dialog, 3, 3);
  ASSERT_EQ(f.HScroll1.Value(), 500);
  changes = 0;

  SwitchSection3To(f, "Режимы чтения");
  EXPECT_EQ(f.dialog.SectionPage[3], 1);
  EXPECT_EQ(f.HScroll1.Value(), 5);
  EXPECT_EQ(changes, 0);

  SwitchSection3To(f, "Общие настройки");
  EXPECT_EQ(f.HScroll1.Value(), 500);
  EXPECT_EQ(changes, 0);
}

// Opening the dialog on the page the section already stands on lets the
// bar's own change handler take the mode's value.
TEST_F(ScrollBarPages, BuildingTheCurrentPageLetsTheBarReport) {
  Form1& f = Window();
  f.dialog.SectionPage[3] = 3;
  f.reading.CharsPerWindowByMode[1] = 640;
  int changes = 0;
  f.HScroll1.Change = [&] { ++changes; };
  DialogProbe::ShowPage(f.dialog, 3, 3);
  EXPECT_EQ(f.HScroll1.Value(), 640);
  EXPECT_EQ(changes, 1);
}

}  // namespace
