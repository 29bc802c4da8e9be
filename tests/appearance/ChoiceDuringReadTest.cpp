// The window answers while a picture is read, so the user may click again
// before the picture chosen first is on the screen: another picture,
// another layout, a pointer, the slide show, the wallpaper taken away. Once
// every reading has ended the window shows the last choice, in the layout
// asked last, and a first picture refused is told before anything chosen
// after it: no reading overtaken lays its own picture or layout over a
// newer choice. A gesture made meanwhile acts as it acts with no reading: a
// double click asks for one file, impatient clicks on one item open one
// dialog at most, a layout after placing by hand ends the placing, and a
// double click on placing by hand starts it and asks for nothing. The
// window ends whole: section 1's header answers.
//
// The reading is the program's own, through a reader that lets the clicks
// in where a slow reading lets them in: while it reads.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>

#include "../dialog/OpenDialogFixture.h"
#include "AppearanceProbe.h"
#include "HeaderClicks.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "forms/Picture.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

using dialog::Text;

const QColor Red(255, 0, 0), Green(0, 160, 0), Yellow(255, 255, 0);

// What the user does while the first picture is read.
std::function<void()>& Meanwhile() {
  static std::function<void()> clicks;
  return clicks;
}

// The size of the picture that stands for a file whose reading runs past
// its bound.
constexpr QSize RunsPastItsBound(39, 19);

// Reads as the program reads, after the clicks that come during the
// reading; refuses the picture that runs past its bound.
QImage ReadWhileTheUserClicks(QFile& file) {
  if (const std::function<void()> clicks = std::exchange(Meanwhile(), {})) clicks();
  file.seek(0);
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  return image.size() == RunsPastItsBound ? QImage() : image;
}

QString Plain(const QString& path, QSize size, const QColor& colour) {
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  EXPECT_TRUE(image.save(path, "PNG"));
  return path;
}

// What a pixel of the window shows.
enum class Shows { RedPicture, GreenPicture, Plain, Wallpaper };

class ChoiceDuringRead : public dialogtest::OpenDialogFixture {
 public:
  // The file the next file dialog gives.
  void Answer(const QString& path) { services.fileDialog.Answer(path); }

  QString first, refused, second, slide, pointerFile;

 protected:
  void SetUp() override {
    forms::SetPictureReader(ReadWhileTheUserClicks);
    Started();
    OpenOn(1, 1);
    const QString folder = support::TestFolder();
    first = Plain(folder + QStringLiteral("/first.png"), {40, 20}, Red);
    refused = Plain(folder + QStringLiteral("/refused.png"), RunsPastItsBound, Red);
    second = Plain(folder + QStringLiteral("/second.png"), {30, 30}, Green);
    slide = Plain(folder + QStringLiteral("/slides/slide.png"), {24, 16}, Yellow);
    Plain(folder + QStringLiteral("/slides/slide2.png"), {24, 16}, Green);
    pointerFile = folder + QStringLiteral("/arrow.cur");
    wallpaper = F().Image();
    // What the notice beside section 1 names whenever a file is asked for.
    services.fileDialog.whenAsked = [this] { noticeWhenAsked << F().Label27.ToolTipText(); };
  }
  void TearDown() override {
    Meanwhile() = {};
    forms::Pacing::SetPassHook({});
    forms::SetPictureReader(nullptr);
    OpenDialogFixture::TearDown();
  }
  Form1& F() { return *form; }
  appearance::Appearance& A() { return F().appearance; }

  QColor At(QPoint p) { return F().Image().pixelColor(p); }
  QPoint Corner() { return {5, 5}; }
  QPoint Centre() { return {F().Image().width() / 2, F().Image().height() / 2}; }
  QColor Expected(Shows shows, QPoint p) {
    switch (shows) {
      case Shows::RedPicture: return Red;
      case Shows::GreenPicture: return Green;
      case Shows::Plain: return forms::ToQColor(F().BackColor());
      case Shows::Wallpaper: return wallpaper.pixelColor(p);
    }
    return {};
  }
  // The picture held for the background, in pixels.
  QSize Held() { return F().Picture9.Picture().Image().size(); }

  QImage wallpaper;
  QStringList noticeWhenAsked;
};

// What the user does during the reading, and what the window shows after.
struct Second {
  friend void PrintTo(const Second& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::function<void(ChoiceDuringRead&, support::UserInput&, Form1&)> clicks;
  // Of a first picture that was read, and of one refused.
  Shows cornerRead, centreRead, cornerRefused, centreRefused;
  int layout;
  // The picture held at last: 0 none, 1 the first, 2 the second, 3 the slide.
  int heldRead, heldRefused;
  bool pointerChosen, showRunsRead, showRunsRefused, wallpaperRemoved;
  // The file dialogs the clicks opened, after a first picture read and
  // after one refused.
  qsizetype dialogsRead, dialogsRefused;
  // What the user does once every reading has ended, if anything.
  std::function<void(Form1&, support::UserInput&)> after = {};
};

class ChoiceDuringReadTable : public ChoiceDuringRead, public testing::WithParamInterface<std::tuple<bool, Second>> {};

TEST_P(ChoiceDuringReadTable, TheLastChoiceIsWhatTheWindowShows) {
  const auto& [firstRead, row] = GetParam();
  Form1& f = F();
  const QString chosen = firstRead ? first : refused;
  services.fileDialog.Answer(chosen);
  Meanwhile() = [&, clicks = row.clicks] { clicks(*this, *input, f); };
  // "Растянуть на весь экран"
  input->Click(f.Label7);
  ASSERT_FALSE(Meanwhile()) << "the picture was never read";
  EXPECT_EQ(services.fileDialog.requests.size() - 1, firstRead ? row.dialogsRead : row.dialogsRefused)
      << "file dialogs opened by the clicks during the reading";
  if (row.after) row.after(f, *input);

  const Shows corner = firstRead ? row.cornerRead : row.cornerRefused;
  const Shows centre = firstRead ? row.centreRead : row.centreRefused;
  EXPECT_EQ(At(Corner()), Expected(corner, Corner()));
  EXPECT_EQ(At(Centre()), Expected(centre, Centre()));
  EXPECT_EQ(A().BackgroundMode, row.layout);
  EXPECT_EQ(A().BackgroundModeChoice, row.layout);
  const QSize sizes[] = {{}, {40, 20}, {30, 30}, {24, 16}};
  const int held = firstRead ? row.heldRead : row.heldRefused;
  EXPECT_EQ(AppearanceProbe::BackgroundPictureLoaded(A()), held != 0);
  if (held != 0) {
    EXPECT_EQ(Held(), sizes[held]);
  }
  EXPECT_EQ(services.pointer.current, row.pointerChosen ? pointerFile : QString());
  EXPECT_EQ(f.ModifyPictureTimer.Enabled() || f.SlideShowTimer.Enabled(),
            firstRead ? row.showRunsRead : row.showRunsRefused);
  EXPECT_EQ(A().WallpaperRemoved, row.wallpaperRemoved);
  // No placing by hand is left half done: the interface is back, and the
  // picture is drawn on the window only.
  EXPECT_EQ(AppearanceProbe::ManualPlacementState(A()), 0);
  EXPECT_TRUE(f.Picture1.Visible()) << "the task panel stayed hidden";
  // The notice of a refused picture closes the dialog.
  if (firstRead) {
    EXPECT_TRUE(f.Picture6.Visible()) << "the dialog stayed hidden";
  }
  EXPECT_FALSE(f.Picture9.Visible()) << "the picture is shown a second time, to be placed";
  if (firstRead) {
    EXPECT_NE(f.Label27.Caption(), Text("Не удалось открыть рисунок"));
  } else {
    // Told about the refused file, before anything chosen after it was
    // asked for.
    EXPECT_EQ(f.Label27.Caption(), Text("Не удалось открыть рисунок"));
    EXPECT_EQ(f.Label27.ToolTipText(), QStringLiteral("refused.png"));
    for (qsizetype asked = 1; asked < noticeWhenAsked.size(); ++asked)
      EXPECT_EQ(noticeWhenAsked[asked], QStringLiteral("refused.png")) << "dialog " << asked;
  }
  EXPECT_TRUE(support::HeaderAnswers(*input, f, 1)) << "section 1's header did not answer";
}

// The picture placed by hand, a click on it with the pointer kept still:
// it stays where it stands, and the placing ends.
void DropThePicturePlaced(Form1& f, support::UserInput& input) {
  ASSERT_EQ(AppearanceProbe::ManualPlacementState(f.appearance), 1) << "no placing by hand";
  ASSERT_TRUE(f.Picture9.Visible());
  EXPECT_FALSE(f.Picture1.Visible());
  EXPECT_FALSE(f.Picture6.Visible());
  input.Click(f.Picture9);
}

const Second Seconds[] = {
    // A double click on "Расположить по центру": its click lays out what is
    // loaded (asking for a file when none is), the double click asks for
    // another picture, whatever is loaded.
    {"AnotherPicture",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.second);
       input.DoubleClick(f.Label9);
       // The pointer moves on over the items, whose hover clears the
       // double-click mark.
       input.Move(f.Label8);
     },
     Shows::Plain, Shows::GreenPicture, Shows::Plain, Shows::GreenPicture, 3, 2, 2, false, false, false, false, 1, 1},
    // "Расположить по центру", a file asked for only when none is loaded,
    // and cancelled then.
    {"AnotherLayout", [](ChoiceDuringRead&, support::UserInput& input, Form1& f) { input.Click(f.Label9); },
     Shows::Plain, Shows::RedPicture, Shows::Wallpaper, Shows::Wallpaper, 3, 1, 0, false, false, false, false, 0, 1},
    // "Выбрать указатель мыши"
    {"APointer",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.pointerFile);
       input.Click(f.Label12);
     },
     Shows::RedPicture, Shows::RedPicture, Shows::Wallpaper, Shows::Wallpaper, 1, 1, 0, true, false, false, false, 1,
     1},
    // "Запустить показ картинок": the picture asked for is held for the
    // background, unpainted, and its folder is shown. The notice of a
    // refused first picture closes the dialog, and with it the only preview
    // the show could run in: the show does not start.
    {"TheSlideShow",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.slide);
       input.Click(f.Label51);
     },
     Shows::RedPicture, Shows::RedPicture, Shows::Wallpaper, Shows::Wallpaper, 1, 3, 0, false, true, false, false, 1,
     0},
    // "Удалить фоновые обои"
    {"TheWallpaperRemoved", [](ChoiceDuringRead&, support::UserInput& input, Form1& f) { input.Click(f.Label21); },
     Shows::Plain, Shows::Plain, Shows::Plain, Shows::Plain, 1, 1, 0, false, false, false, true, 0, 0},
    // A double click on "Расположить по центру" with the pointer kept still
    // until the reading ends: one choice, one file asked for.
    {"ADoubleClickKeptStill",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.second);
       input.DoubleClick(f.Label9);
     },
     Shows::Plain, Shows::GreenPicture, Shows::Plain, Shows::GreenPicture, 3, 2, 2, false, false, false, false, 1, 1},
    // Five clicks on "Растянуть на весь экран", the item whose picture is
    // read, as an impatient hand makes them (every second press a double
    // click, which asks for another picture): they count once, and ask for
    // one file, cancelled.
    {"FiveClicksOnOneItem",
     [](ChoiceDuringRead&, support::UserInput& input, Form1& f) {
       for (int click = 0; click < 5; ++click) input.Click(f.Label7);
     },
     Shows::RedPicture, Shows::RedPicture, Shows::Wallpaper, Shows::Wallpaper, 1, 1, 0, false, false, false, false, 1,
     1},
    // A double click on "Запустить показ картинок": its click starts the
    // show, its double click asks for a new folder; one choice, one file.
    // After a refused first picture the dialog with the only preview has
    // closed: nothing is asked, nothing starts.
    {"ADoubleClickOnTheSlideShow",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.slide);
       input.DoubleClick(f.Label51);
     },
     Shows::RedPicture, Shows::RedPicture, Shows::Wallpaper, Shows::Wallpaper, 1, 3, 0, false, true, false, false, 1,
     0},
    // "Установить вручную", then "Расположить по центру": the placing the
    // first starts, the second ends, and the picture is drawn once, centred.
    {"PlacingByHandThenCentred",
     [](ChoiceDuringRead&, support::UserInput& input, Form1& f) {
       input.Click(f.Label10);
       input.Click(f.Label9);
     },
     Shows::Plain, Shows::RedPicture, Shows::Wallpaper, Shows::Wallpaper, 3, 1, 0, false, false, false, false, 0, 2},
    // "Расположить по центру", "Установить вручную", then a double click on
    // "Расположить по центру": the placing started is ended by the centring
    // the double click asks a picture for. After a refused first picture
    // the first centring asks for a file too.
    {"CentredPlacingByHandThenADoubleClickOnCentred",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.second);
       t.Answer(t.second);
       input.Click(f.Label9);
       input.Click(f.Label10);
       input.DoubleClick(f.Label9);
     },
     Shows::Plain, Shows::GreenPicture, Shows::Plain, Shows::GreenPicture, 3, 2, 2, false, false, false, false, 1, 2},
    // A double click on "Установить вручную" with the pointer kept still:
    // its first press starts the placing and hides the item, so its second
    // press never reaches the item and asks for no file. After a refused
    // first picture there is none to place: the file asked for is placed.
    // A click on the picture then ends the placing.
    {"ADoubleClickOnPlacingByHand",
     [](ChoiceDuringRead& t, support::UserInput& input, Form1& f) {
       t.Answer(t.second);
       input.DoubleClick(f.Label10);
     },
     Shows::Plain, Shows::RedPicture, Shows::Plain, Shows::GreenPicture, 4, 1, 2, false, false, false, false, 0, 1,
     DropThePicturePlaced},
};

// "ReadThenAnotherLayout", "RefusedThenAPointer".
template <typename Row>
std::string CaseName(const testing::TestParamInfo<std::tuple<bool, Row>>& row) {
  return std::string(std::get<0>(row.param) ? "Read" : "Refused") + "Then" + std::get<1>(row.param).name;
}

INSTANTIATE_TEST_SUITE_P(FirstReadOrRefused, ChoiceDuringReadTable,
                         testing::Combine(testing::Bool(), testing::ValuesIn(Seconds)), CaseName<Second>);

// A refused picture's notice slides in through a loop of passes, which lets
// clicks in: "Расположить по центру" clicked then on the look's inset waits
// until the refused road has ended, so its file is asked for under the
// notice at rest, and the window ends centred on its picture rather than
// laid out by the road it came in the middle of.
TEST_F(ChoiceDuringRead, AClickWhileTheRefusedPicturesNoticeSlidesInWaitsForIt) {
  Form1& f = F();
  // The layouts' frame pinned to the look's inset, its slot unfolded: rows
  // 1 and 3 are "Растянуть на весь экран" and "Расположить по центру".
  f.panel.PinnedFrameFlags(1, 1, 1) = true;
  f.panel.OpenSectionOnPage(1, 1);
  const taskpanel::Section& look = f.panel.Sections(1);
  ASSERT_TRUE(look.slots[0]->Visible());
  input->Click(*look.slots[0]);
  ASSERT_TRUE(look.rows[2]->Visible()) << "the layouts' slot did not unfold";

  services.fileDialog.Answer(refused);
  bool clicked = false;
  forms::Pacing::SetPassHook([&] {
    if (clicked || !f.Picture36.Visible() || f.Label27.Visible()) return;
    clicked = true;
    Answer(second);
    input->Click(*look.rows[2]);
  });
  QList<bool> noticeAtRestWhenAsked;
  services.fileDialog.whenAsked = [&] { noticeAtRestWhenAsked << f.Label27.Visible(); };
  input->Click(*look.rows[0]);
  forms::Pacing::SetPassHook({});
  ASSERT_TRUE(clicked) << "no pass came while the notice slid in";

  ASSERT_EQ(noticeAtRestWhenAsked.size(), 2);
  EXPECT_TRUE(noticeAtRestWhenAsked[1]) << "the click's file was asked for while the notice slid in";
  EXPECT_EQ(f.Label27.Caption(), Text("Не удалось открыть рисунок"));
  EXPECT_EQ(A().BackgroundMode, 3);
  EXPECT_EQ(A().BackgroundModeChoice, 3);
  EXPECT_EQ(Held(), QSize(30, 30));
  EXPECT_EQ(At(Corner()), Expected(Shows::Plain, Corner()));
  EXPECT_EQ(At(Centre()), Green);
}

// A double click on "Установить вручную" over a picture that covers the
// window: its first press starts the placing, and its second press lands on
// the picture being placed, which takes it and its release as a drop where
// the pointer holds it: the picture stays where the placing put it, the
// placing ends at once and no file is asked for. The same whether the double
// click comes during the reading of the picture (and waits for it) or
// after; with the pointer kept still (its presses at once, or as a hand
// makes them over time) or moved a little between them.
enum class Hand { AtOnce, KeptStill, MovedBetween };
constexpr const char* HandNames[] = {"AtOnce", "KeptStill", "MovedBetween"};
void PrintTo(Hand hand, std::ostream* os) { *os << HandNames[static_cast<int>(hand)]; }

class PlacingByHandOverThePicture : public ChoiceDuringRead,
                                    public testing::WithParamInterface<std::tuple<bool, Hand>> {
 protected:
  void DoubleClick(forms::Control& item, Hand hand) {
    if (hand == Hand::AtOnce)
      input->DoubleClick(item);
    else
      input->DoubleClickInTime(item, {}, hand == Hand::MovedBetween ? QPoint(2, 1) : QPoint());
  }
};

TEST_P(PlacingByHandOverThePicture, ADoubleClickLeavesThePictureWhereItLies) {
  const auto [duringTheRead, hand] = GetParam();
  Form1& f = F();
  const QString large = Plain(support::TestFolder() + QStringLiteral("/large.png"), {2400, 1600}, Red);
  Answer(large);
  if (duringTheRead) Meanwhile() = [&, hand = hand] { DoubleClick(f.Label10, hand); };
  // "Растянуть на весь экран"
  input->Click(f.Label7);
  ASSERT_FALSE(Meanwhile()) << "the picture was never read";
  if (!duringTheRead) DoubleClick(f.Label10, hand);

  EXPECT_EQ(services.fileDialog.requests.size(), 1) << "the double click asked for a file";
  ASSERT_EQ(Held(), QSize(2400, 1600));
  EXPECT_EQ(AppearanceProbe::ManualPlacementState(A()), 0);
  EXPECT_FALSE(f.Picture9.Visible());
  EXPECT_TRUE(f.Picture1.Visible());
  EXPECT_TRUE(f.Picture6.Visible());
  EXPECT_EQ(A().BackgroundMode, 4);
  // Where the placing put it: centred on the window.
  const QPoint placed(forms::ToPixels((f.Width() - f.Picture9.Width()) / 2),
                      forms::ToPixels((f.Height() - f.Picture9.Height()) / 2));
  const QPoint corner(forms::ToPixels(f.Picture9.Left()), forms::ToPixels(f.Picture9.Top()));
  EXPECT_EQ(corner, placed) << "the picture jumped";
  // Drawn there, on the cleared window.
  const QPoint edge(std::max(corner.x(), 0), std::max(corner.y(), 0));
  EXPECT_EQ(At(edge + QPoint(3, 3)), Red);
  if (corner.x() > 3) {
    EXPECT_EQ(At(corner - QPoint(3, -3)), Expected(Shows::Plain, corner));
  }
  EXPECT_TRUE(support::HeaderAnswers(*input, f, 1)) << "section 1's header did not answer";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutARead, PlacingByHandOverThePicture,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Hand::AtOnce, Hand::KeptStill, Hand::MovedBetween)),
                         [](const testing::TestParamInfo<std::tuple<bool, Hand>>& row) {
                           return std::string(std::get<0>(row.param) ? "DuringTheRead" : "AfterTheRead") +
                                  HandNames[static_cast<int>(std::get<1>(row.param))];
                         });

// A pointer file is read the same way: a pointer or a background chosen
// while it is read comes after it.
struct AfterPointer {
  friend void PrintTo(const AfterPointer& row, std::ostream* os) { *os << row.name; }
  const char* name;
  bool background;  // else another pointer
};

class ChoiceDuringPointerRead : public ChoiceDuringRead,
                                public testing::WithParamInterface<std::tuple<bool, AfterPointer>> {};

TEST_P(ChoiceDuringPointerRead, TheLastChoiceIsWhatTheWindowShows) {
  const auto& [firstRead, row] = GetParam();
  Form1& f = F();
  const QString firstPointer = support::TestFolder() + QStringLiteral("/first.cur");
  services.pointer.answers = {firstRead, true};
  Answer(firstPointer);
  services.pointer.whileReading = [&, background = row.background] {
    Answer(background ? first : pointerFile);
    // Clicked at its edge: the centre took the click under way, and a click
    // there so soon would be a double click.
    input->Click(background ? f.Label7 : f.Label12, forms::LeftButton, QPointF(30, 60));
  };
  // "Выбрать указатель мыши"
  input->Click(f.Label12);
  ASSERT_FALSE(services.pointer.whileReading) << "the pointer was never read";

  const QString last = row.background ? (firstRead ? firstPointer : QString()) : pointerFile;
  EXPECT_EQ(services.pointer.current, last);
  EXPECT_EQ(At(Corner()), row.background ? Red : wallpaper.pixelColor(Corner()));
  EXPECT_EQ(AppearanceProbe::BackgroundPictureLoaded(A()), row.background);
  if (!firstRead) {
    EXPECT_EQ(f.Label27.Caption(), Text("Не удалось загрузить указатель мыши"));
    for (qsizetype asked = 1; asked < noticeWhenAsked.size(); ++asked)
      EXPECT_EQ(noticeWhenAsked[asked], QStringLiteral("first.cur")) << "dialog " << asked;
  }
}

INSTANTIATE_TEST_SUITE_P(FirstReadOrRefused, ChoiceDuringPointerRead,
                         testing::Combine(testing::Bool(), testing::Values(AfterPointer{"AnotherPointer", false},
                                                                           AfterPointer{"ABackground", true})),
                         CaseName<AfterPointer>);

}  // namespace
}  // namespace appearancetest
