// The value rules of the reading trainer: size text, display name, counter
// format, one character per line, the tilt transform, the window's line
// rule and the time rows.

#include <cmath>

#include "ReadingFixture.h"

namespace readingtest {
namespace {

// The limit of 1024 itself still counts as bytes, and beyond it the kilobytes are cut down, not
// rounded: 1025 and 2047 both give 1, while 2048 gives 2. The last case shows that no larger unit
// takes over, since 200 times 1024 kilobytes stays 204800 КБ.
TEST(ReadingValues, SizeTextIsBytesUpToOneKilobyteThenWholeKilobytes) {
  const struct {
    qint64 bytes;
    const char* text;
  } cases[] = {{0, "0 Б"},
               {1, "1 Б"},
               {1024, "1024 Б"},
               {1025, "1 КБ"},
               {2047, "1 КБ"},
               {2048, "2 КБ"},
               {200LL * 1024 * 1024, "204800 КБ"}};
  for (const auto& c : cases) EXPECT_EQ(reading::SizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

// Both slashes and backslashes end a folder, and the ending is dropped in either case of letters.
// A doubled ending goes completely, so b.txt.txt gives B. A name without the ending still loses
// its last four characters: notes.md becomes note and then Note.
TEST(ReadingValues, DisplayNameDropsFolderAndTxtAndCapitalisesTheFirstLetter) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"/home/u/роман.txt", "Роман"}, {"/x/b.txt.txt", "B"},   {"C:\\Тексты\\читать.txt", "Читать"},
      {"/x/notes.md", "Note"},        {"/x/ёлка.txt", "Ёлка"}, {"/x/Книга.TXT", "Книга"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reading::DisplayName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

// At most two points are set, so above the millions the leading group simply grows: 1234567890
// gives 1234.567.890 and not a fourth group.
TEST(ReadingValues, CounterTextPutsPointsBetweenGroupsOfThree) {
  const struct {
    double count;
    const char* text;
  } cases[] = {{7, "7"},
               {999, "999"},
               {1000, "1.000"},
               {35, "35"},
               {999999, "999.999"},
               {1000000, "1.000.000"},
               {1234567890, "1234.567.890"},
               {54321, "54.321"}};
  for (const auto& c : cases) EXPECT_EQ(reading::CounterText(c.count), QString::fromLatin1(c.text)) << c.count;
}

// A carriage return and a line feed in the text are characters like the others and each gets its
// own CR LF after it. A character made of two UTF-16 units, such as the emoji, must stay in one
// piece on its line. Empty text stays empty, without a line end.
TEST(ReadingValues, VerticalTextPutsEveryCharacterOnALineOfItsOwn) {
  const struct {
    QString text;
    QString vertical;
  } cases[] = {
      {QStringLiteral("Да"), QStringLiteral("Д\r\nа\r\n")},
      {QStringLiteral("a\r\nb"), QStringLiteral("a\r\n\r\r\n\n\r\nb\r\n")},
      {QString(), QString()},
      {QStringLiteral("😀!"), QStringLiteral("😀\r\n!\r\n")},
  };
  for (const auto& c : cases) EXPECT_EQ(reading::MakeVerticalText(c.text), c.vertical) << c.text.toStdString();
}

// The matrix holds cos and -sin in its first row and sin and cos in its second. The shift is half
// the window, 200 and 150 for 400 by 300, whatever the angle. The matrix entries are compared with
// a tolerance because the cosine of 90 degrees does not come out as an exact zero.
TEST(ReadingValues, TiltTransformTurnsCounterClockwiseAboutTheWindowCentre) {
  const struct {
    int degrees;
    float m11, m12, m21, m22;
  } cases[] = {{90, 0, -1, 1, 0},
               {180, -1, 0, 0, -1},
               {270, 0, 1, -1, 0},
               {360, 1, 0, 0, 1},
               {45, 0.70710678f, -0.70710678f, 0.70710678f, 0.70710678f}};
  for (const auto& c : cases) {
    const reading::XForm t = reading::TiltTransform(reading::TiltRadiansOf(c.degrees), 400, 300);
    EXPECT_NEAR(t.eM11, c.m11, 1e-5) << c.degrees;
    EXPECT_NEAR(t.eM12, c.m12, 1e-5) << c.degrees;
    EXPECT_NEAR(t.eM21, c.m21, 1e-5) << c.degrees;
    EXPECT_NEAR(t.eM22, c.m22, 1e-5) << c.degrees;
    EXPECT_FLOAT_EQ(t.eDx, 200);
    EXPECT_FLOAT_EQ(t.eDy, 150);
  }
  // A point right of the centre goes above it: the text reads upwards.
  const reading::XForm t = reading::TiltTransform(reading::TiltRadiansOf(90), 400, 300);
  // The point (10, 0) from the centre lands at x = 10 * 0 + 200 and y = 10 * -1 + 150 = 140. Since
  // y grows downwards, that is 10 above the centre.
  EXPECT_NEAR(10 * t.eM11 + 0 * t.eM21 + t.eDx, 200, 1e-4);
  EXPECT_NEAR(10 * t.eM12 + 0 * t.eM22 + t.eDy, 140, 1e-4);
}

TEST(ReadingValues, TimeTextHasNoHourUnitAndNoLeadingZero) {
  EXPECT_EQ(reading::TimeText(1, 0), QStringLiteral("1 м 0 с"));
  EXPECT_EQ(reading::TimeText(75, 9), QStringLiteral("75 м 9 с"));
}

class LineRule : public ReadingFixture {};

// The frame's pixel above and below the lines, in twips.
constexpr double FrameRoom = 2 * 15;

// The height is a whole number of lines, rounded up: at 400 pixels 45 characters fit one line and
// 46 need two, so 200 characters take five lines, 5 * 270 = 1350. Ten characters still get one
// full line.
TEST_F(LineRule, WindowHeightFollowsCharactersWidthAndLineHeight) {
  const struct {
    int chars, widthPixels, lineHeight;
    double height;
  } cases[] = {{200, 400, 270, 1350}, {5000, 200, 270, 270.0 * 218}, {10, 200, 270, 270},
               {46, 400, 270, 540},   {45, 400, 300, 300},           {200, 400, 330, 330.0 * 5}};
  for (const auto& c : cases) {
    R().ReadFontLineHeight = c.lineHeight;
    // The range is set before the value so that both tested widths, 200 and 400, lie inside it.
    F().HScroll6.SetMin(200);
    F().HScroll6.SetMax(2000);
    F().HScroll6.SetValue(c.widthPixels);
    R().ChangeTextWidth();
    SetChars(c.chars);
    EXPECT_EQ(F().Label19.Width(), c.widthPixels * 15.0);
    EXPECT_EQ(F().Label19.Height(), c.height + FrameRoom) << c.chars << " chars, " << c.widthPixels << " px";
    // The canvas takes the window's height until a tilted text sizes it.
    EXPECT_EQ(F().Picture28.Height(), F().Label19.Height());
    // The tilted window is a square whose side comes from the text width alone: 400 pixels give
    // 6000 + 120 twips, however many lines there are.
    EXPECT_EQ(F().Picture29.Width(), c.widthPixels * 15.0 + 120);
    EXPECT_EQ(F().Picture29.Height(), c.widthPixels * 15.0 + 120);
  }
}

// The start values match the first row of the table above: 6000 twips are 400 pixels, and 1350 is
// five lines of 270.
TEST_F(LineRule, StartUpGivesTheDesignWindow) {
  EXPECT_EQ(F().Label19.Width(), 6000);
  EXPECT_EQ(F().Label19.Height(), 1350 + FrameRoom);
  EXPECT_EQ(F().ReadTimer.Interval(), 1000);
  EXPECT_EQ(R().TextLength.AsText(), QStringLiteral("0 КБ"));
}

}  // namespace
}  // namespace readingtest
