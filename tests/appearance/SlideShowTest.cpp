// The slide show over a folder of pictures made by the test: started from
// the dialog's item with the scripted picture dialog, advanced by the ticks
// of its two timers, stopped and resumed from the dialog and from the
// inset's preview, and a slide made the window background by a click on a
// preview. Checked where the user sees it: the previews' pixels, the
// captions, the window's background, the notice panel.

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "../dialog/OpenDialogFixture.h"
#include "AppearanceProbe.h"
#include "HeaderClicks.h"
#include "OrientedJpeg.h"
#include "TaskPanelProbe.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

using dialog::Text;

const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255);
const QColor Charcoal(0x21, 0x21, 0x21);

// Colours closer than a rounding step of the scaling and the blend.
bool Near(const QColor& a, const QColor& b, int tolerance = 3) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string Name(const QColor& c) { return c.name().toStdString(); }

class SlideShow : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override {
    Started();
    // The tests give the fade its ticks themselves, one by one: the real
    // 10 ms timer must not add ticks of its own while a busy machine runs
    // them.
    form->ModifyPictureTimer.SetInterval(600000);
    folder = support::TestFolder() + QStringLiteral("/pictures/");
    QDir().mkpath(folder);
  }
  Form1& F() { return *form; }

  // A picture of one colour, or of three bands (left to right when wide,
  // top to bottom when tall) when more colours are given.
  QString Picture(const QString& name, int width, int height, const std::vector<QColor>& colours) {
    QImage image(width, height, QImage::Format_RGB32);
    const bool wide = width >= height;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int along =
            wide ? x * static_cast<int>(colours.size()) / width : y * static_cast<int>(colours.size()) / height;
        image.setPixelColor(x, y, colours[along]);
      }
    const QString path = folder + name;
    EXPECT_TRUE(image.save(path));
    return path;
  }
  void ThreePictures() {
    Picture(QStringLiteral("a.png"), 60, 40, {Red});
    Picture(QStringLiteral("b.png"), 60, 40, {Green});
    Picture(QStringLiteral("c.png"), 60, 40, {Blue});
  }

  // A show runs while a transition or the hold between two does.
  bool ShowRuns() { return F().ModifyPictureTimer.Enabled() || F().SlideShowTimer.Enabled(); }
  static bool ShowsStartOrStop(const forms::Label& label) {
    return label.Caption() == Text("Запустить показ картинок") || label.Caption() == Text("Остановить показ картинок");
  }

  QColor Centre(const forms::PictureBox& preview) {
    const QImage& image = preview.Image();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }

  // Ticks of the transition timer until it stops itself; how many ran.
  int TicksUntilHold() {
    int ticks = 0;
    while (F().ModifyPictureTimer.Enabled() && ticks < 100) {
      F().ModifyPictureTimer.Tick();
      ++ticks;
    }
    return ticks;
  }
  // The hold ends and the next slide comes up to its hold.
  void NextSlide() {
    ASSERT_TRUE(F().SlideShowTimer.Enabled());
    F().SlideShowTimer.Tick();
    EXPECT_EQ(TicksUntilHold(), 50);
  }

  // Starts a show from the dialog's page 1.1 with the picture chosen.
  void StartFromDialog(const QString& chosen) {
    OpenOn(1, 1);
    ASSERT_EQ(F().Label51.Caption(), Text("Запустить показ картинок"));
    services.fileDialog.Answer(chosen);
    input->Click(F().Label51);
  }

  // Section 1's inset with the given page-1.1 group pinned in slot `slot`
  // and unfolded, as a user gets there: a drag of the frame onto the panel
  // when the slot is not there yet, a click on the slot.
  void UnfoldInsetSlot(forms::Frame& frame, forms::Label& slot, const char* caption) {
    Form1& f = F();
    OpenOn(1, 1);
    if (!slot.Visible() || slot.Caption() != Text(caption))
      input->Drag(frame, QPointF(60, 60), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
    ASSERT_TRUE(slot.Visible());
    ASSERT_EQ(slot.Caption(), Text(caption));
    input->Click(slot, forms::LeftButton, QPointF(60, 60));
  }
  void UnfoldPreview() {
    UnfoldInsetSlot(F().Frame3, F().Label39, "Слайд шоу рисунков");
    ASSERT_TRUE(F().Picture16.Visible());
  }

  QString folder;
};

TEST_F(SlideShow, ThreePicturesAdvanceUnderTheFadeAndStayOnTheLast) {
  Form1& f = F();
  ThreePictures();
  StartFromDialog(folder + QStringLiteral("b.png"));
  EXPECT_EQ(f.Label51.Caption(), Text("Остановить показ картинок"));
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
  ASSERT_EQ(services.fileDialog.requests.size(), 1);
  EXPECT_EQ(services.fileDialog.requests[0].filters[0].description, Text("Графические файлы"));

  // The first cycle uncovers an empty preview: the first file is read now
  // and shown a cycle later.
  EXPECT_EQ(TicksUntilHold(), 25);
  EXPECT_TRUE(f.SlideShowTimer.Enabled());
  EXPECT_EQ(Centre(f.Picture17), Charcoal);
  // Every file of the folder in turn, whichever was chosen; after the last
  // the last stays.
  for (const QColor& colour : {Red, Green, Blue, Blue}) {
    NextSlide();
    // Held under a cover of alpha 15.
    const QColor held = Centre(f.Picture17);
    const QColor expected((colour.red() * 240 + 0x21 * 15) / 255, (colour.green() * 240 + 0x21 * 15) / 255,
                          (colour.blue() * 240 + 0x21 * 15) / 255);
    EXPECT_TRUE(Near(held, expected)) << Name(held) << " for " << Name(colour);
    EXPECT_TRUE(Near(Centre(f.Picture16), held)) << "the inset's preview shows the same slide";
  }
}

// The cover's alpha step by step over a whole transition: up from 5 while
// the slide is covered, 255 at the load tick, down to 15 while the next is
// uncovered; the instant transition keeps the same ticks without a cover.
class SlideShowCover : public SlideShow, public testing::WithParamInterface<int> {};

TEST_P(SlideShowCover, TheCoverFollowsTheStepsAndTheInstantTransitionHasNone) {
  Form1& f = F();
  const int transition = GetParam();
  ThreePictures();
  StartFromDialog(folder + QStringLiteral("a.png"));
  input->Click(transition == 1 ? f.Label52 : f.Label54);
  EXPECT_EQ(f.appearance.SlideShowTransition, transition);
  TicksUntilHold();
  NextSlide();  // red on display
  f.SlideShowTimer.Tick();
  std::vector<int> alphas;
  for (int tick = 0; tick < 50; ++tick) {
    f.ModifyPictureTimer.Tick();
    // Red is covered, then green comes at the load tick (the 26th).
    const QColor seen = Centre(f.Picture17);
    const int channel = tick < 25 ? seen.red() : seen.green();
    alphas.push_back(static_cast<int>(std::lround((255.0 - channel) * 255.0 / (255 - 0x21))));
  }
  EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
  EXPECT_TRUE(f.SlideShowTimer.Enabled());
  for (int tick = 0; tick < 50; ++tick) {
    const int expected = transition == 2 ? 0 : tick < 25 ? 5 + 10 * tick : 255 - 10 * (tick - 25);
    EXPECT_NEAR(alphas[tick], expected, 2) << "tick " << tick;
  }
}

INSTANTIATE_TEST_SUITE_P(FadeAndInstant, SlideShowCover, testing::Values(1, 2),
                         [](const auto& row) { return std::string(row.param == 1 ? "Fade" : "Instant"); });

// A picture of another shape than the preview fills it and is cut equally
// on both sides; one of the preview's own shape fills it uncut.
TEST_F(SlideShow, ASlideFillsThePreviewAndIsCutEquallyOnBothSides) {
  Form1& f = F();
  struct Case {
    const char* name;
    int width, height;
    QColor left, centre, right, top, bottom;
  };
  const Case cases[] = {
      // Wide: bands left to right; the outer bands are cut away.
      {"wide.png", 600, 100, Red, Red, Red, Red, Red},
      // Tall: bands top to bottom; the outer bands are cut away.
      {"tall.png", 100, 600, Red, Red, Red, Red, Red},
      // The preview's proportions: all three bands, edge to edge.
      {"exact.png", 209 * 3, 137 * 3, Blue, Red, Green, Red, Red},
  };
  for (const Case& c : cases) Picture(QString::fromLatin1(c.name), c.width, c.height, {Blue, Red, Green});
  StartFromDialog(folder + QStringLiteral("exact.png"));
  input->Click(f.Label54);  // no cover: the slide's own pixels
  TicksUntilHold();
  // Listed by name: exact, tall, wide.
  for (const char* expected : {"exact.png", "tall.png", "wide.png"}) {
    SCOPED_TRACE(expected);
    NextSlide();
    const Case* c = nullptr;
    for (const Case& each : cases)
      if (QLatin1String(each.name) == QLatin1String(expected)) c = &each;
    const QImage& image = f.Picture17.Image();
    const int w = image.width(), h = image.height();
    EXPECT_TRUE(Near(image.pixelColor(1, h / 2), c->left, 8)) << Name(image.pixelColor(1, h / 2));
    EXPECT_TRUE(Near(image.pixelColor(w / 2, h / 2), c->centre, 8));
    EXPECT_TRUE(Near(image.pixelColor(w - 2, h / 2), c->right, 8)) << Name(image.pixelColor(w - 2, h / 2));
    EXPECT_TRUE(Near(image.pixelColor(w / 2, 1), c->top, 8));
    EXPECT_TRUE(Near(image.pixelColor(w / 2, h - 2), c->bottom, 8));
  }
}

// A photograph is shown the way up its file says: stored standing, its
// bands top to bottom, and tagged to be turned a quarter clockwise, it is
// a picture of the preview's own shape and fills it edge to edge, its
// bands right to left. Shown as stored it would be cut to its middle band.
TEST_F(SlideShow, APhotographIsShownTheWayUpItsFileSays) {
  Form1& f = F();
  const QString stored = Picture(QStringLiteral("stored.jpg"), 137 * 3, 209 * 3, {Blue, Red, Green});
  const QString turned = folder + QStringLiteral("turned.jpg");
  ASSERT_TRUE(support::WriteWithOrientation(stored, turned, 6));
  ASSERT_TRUE(QFile::remove(stored));
  StartFromDialog(turned);
  input->Click(f.Label54);  // no cover: the slide's own pixels
  TicksUntilHold();
  NextSlide();
  const QImage& image = f.Picture17.Image();
  const int w = image.width(), h = image.height();
  EXPECT_TRUE(Near(image.pixelColor(1, h / 2), Green, 8)) << Name(image.pixelColor(1, h / 2));
  EXPECT_TRUE(Near(image.pixelColor(w / 2, h / 2), Red, 8));
  EXPECT_TRUE(Near(image.pixelColor(w - 2, h / 2), Blue, 8)) << Name(image.pixelColor(w - 2, h / 2));
  EXPECT_TRUE(Near(image.pixelColor(w / 2, 1), Red, 8));
  EXPECT_TRUE(Near(image.pixelColor(w / 2, h - 2), Red, 8));
}

// The speed item: fast, slow, normal, fast, the caption naming the speed in
// force; with its inset row unfolded as well, both copies agree. Each speed
// is the hold between two transitions of a running show.
TEST_F(SlideShow, TheSpeedItemCyclesAndItsInsetRowAgrees) {
  Form1& f = F();
  ThreePictures();
  UnfoldInsetSlot(f.Frame4, f.Label40, "Управление показами");
  ASSERT_TRUE(f.Label43.Visible());
  StartFromDialog(folder + QStringLiteral("a.png"));
  const std::pair<int, const char*> steps[] = {
      {25000, "Показывать медленно"}, {5000, "Показывать нормально"}, {1000, "Показывать ускоренно"}};
  EXPECT_EQ(f.SlideShowTimer.Interval(), 1000);
  EXPECT_EQ(f.Label53.Caption(), Text("Показывать ускоренно"));
  for (const auto& [interval, caption] : steps) {
    SCOPED_TRACE(interval);
    input->Click(f.Label53);
    EXPECT_EQ(f.SlideShowTimer.Interval(), interval);
    EXPECT_EQ(f.Label53.Caption(), Text(caption));
    EXPECT_EQ(f.Label43.Caption(), Text(caption));
    TicksUntilHold();
    EXPECT_TRUE(f.SlideShowTimer.Enabled());
    EXPECT_EQ(f.SlideShowTimer.Interval(), interval);
    NextSlide();
  }
}

// Stopped and resumed from the dialog, any number of times: a resume
// continues where the stop left, with no new picture dialog.
TEST_F(SlideShow, TheDialogsItemStopsAndResumesAgainAndAgain) {
  Form1& f = F();
  ThreePictures();
  StartFromDialog(folder + QStringLiteral("a.png"));
  for (int tick = 0; tick < 7; ++tick) f.ModifyPictureTimer.Tick();
  const int step = AppearanceProbe::SlideShowFadeStep(f.appearance);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    input->Click(f.Label51);
    EXPECT_EQ(f.Label51.Caption(), Text("Запустить показ картинок"));
    EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
    EXPECT_FALSE(f.SlideShowTimer.Enabled());
    input->Click(f.Label51);
    EXPECT_EQ(f.Label51.Caption(), Text("Остановить показ картинок"));
    EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
    EXPECT_EQ(AppearanceProbe::SlideShowFadeStep(f.appearance), step);
  }
  EXPECT_EQ(services.fileDialog.requests.size(), 1);
  // A double click asks for a new folder.
  services.fileDialog.Cancel();
  input->DoubleClick(f.Label51);
  EXPECT_EQ(services.fileDialog.requests.size(), 2);
}

// Started, stopped by folding the preview (no preview is left on the
// screen) and resumed by a double click on the inset's preview.
TEST_F(SlideShow, TheInsetsPreviewStartsAndResumesAndFoldingItStops) {
  Form1& f = F();
  ThreePictures();
  UnfoldPreview();
  // Closed dialog: the inset's preview is the only one.
  f.Picture6.SetVisible(false);
  services.fileDialog.Answer(folder + QStringLiteral("a.png"));
  input->Click(f.Picture16);  // no background picture yet: the start/stop item
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
  TicksUntilHold();
  NextSlide();
  EXPECT_TRUE(Near(Centre(f.Picture16), QColor(240 + 0x21 * 15 / 255, 0x21 * 15 / 255, 0x21 * 15 / 255), 4));
  // Folded: the timers stop.
  input->Click(f.Label39, forms::LeftButton, QPointF(60, 60));
  ASSERT_FALSE(f.Picture16.Visible());
  f.SlideShowTimer.Tick();
  EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
  EXPECT_FALSE(f.SlideShowTimer.Enabled());
  // Unfolded again, a double click resumes without asking.
  input->Click(f.Label39, forms::LeftButton, QPointF(60, 60));
  ASSERT_TRUE(f.Picture16.Visible());
  input->DoubleClick(f.Picture16);
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
  EXPECT_EQ(services.fileDialog.requests.size(), 1);
}

// "Остановить показ картинок" stops a running show wherever it is clicked:
// the dialog's item with the inset's preview unfolded or folded, the inset's
// row; in the middle of a transition or in the hold between two. The dialog's
// item and the inset's row name the state in force after every click, and
// the same control resumes the show where it stopped.
TEST_F(SlideShow, TheStopStopsTheShowWhereverItIsClicked) {
  Form1& f = F();
  ThreePictures();
  enum class Inset { Preview, ShowControls };
  const struct {
    const char* name;
    Inset inset;
    forms::Label* stop;
    bool inHold;
  } cases[] = {
      {"the dialog's item beside the inset's preview", Inset::Preview, &f.Label51, false},
      {"the dialog's item beside the inset's preview, in the hold", Inset::Preview, &f.Label51, true},
      {"the dialog's item beside the inset's controls", Inset::ShowControls, &f.Label51, false},
      {"the inset's row", Inset::ShowControls, &f.Label42, false},
      {"the inset's row, in the hold", Inset::ShowControls, &f.Label42, true},
  };
  const QString start = Text("Запустить показ картинок"), stop = Text("Остановить показ картинок");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The inset shows the preview or the show's controls, the dialog page
    // 1.1; a show runs, started the first time from the inset's preview.
    if (c.inset == Inset::Preview) {
      if (!f.Picture16.Visible()) UnfoldPreview();
    } else if (!f.Label42.Visible() || !ShowsStartOrStop(f.Label42)) {
      UnfoldInsetSlot(f.Frame4, f.Label40, "Управление показами");
    }
    OpenOn(1, 1);
    if (!AppearanceProbe::SlideShowStarted(f.appearance)) {
      ASSERT_TRUE(f.Picture16.Visible());
      services.fileDialog.Answer(folder + QStringLiteral("a.png"));
      input->Click(f.Picture16);
    } else if (!ShowRuns()) {
      input->Click(f.Label51);
    }
    ASSERT_TRUE(f.ModifyPictureTimer.Enabled());
    if (c.inHold) TicksUntilHold();
    // Both copies of the item name the state in force.
    auto bothRead = [&](const QString& caption) {
      EXPECT_EQ(f.Label51.Caption(), caption);
      if (c.inset == Inset::ShowControls) {
        EXPECT_EQ(f.Label42.Caption(), caption);
      }
    };
    bothRead(stop);
    const int step = AppearanceProbe::SlideShowFadeStep(f.appearance);

    ASSERT_EQ(c.stop->Caption(), stop);
    input->Click(*c.stop);
    EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
    EXPECT_FALSE(f.SlideShowTimer.Enabled());
    f.ModifyPictureTimer.Tick();
    f.SlideShowTimer.Tick();
    EXPECT_FALSE(ShowRuns()) << "a tick brought the show back";
    bothRead(start);

    // The same control resumes it where it stopped, without asking.
    input->Click(*c.stop);
    EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
    EXPECT_EQ(AppearanceProbe::SlideShowFadeStep(f.appearance), step);
    bothRead(stop);
    EXPECT_EQ(services.fileDialog.requests.size(), 1);
    input->Click(f.Label51);
    ASSERT_FALSE(ShowRuns());
  }
}

// With no preview on the screen no show runs, and the inset's row says so:
// a show whose dialog closes stops and the row offers to start it again; a
// click on "Запустить показ картинок" there then starts nothing and asks for
// nothing, whether a show ran before or not.
TEST_F(SlideShow, WithNoPreviewOnTheScreenTheRowOffersTheStart) {
  Form1& f = F();
  ThreePictures();
  const QString start = Text("Запустить показ картинок");
  UnfoldInsetSlot(f.Frame4, f.Label40, "Управление показами");
  const struct {
    const char* name;
    bool showRanBefore;
  } cases[] = {{"no show yet", false}, {"a show ran in the dialog", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOn(1, 1);
    if (c.showRanBefore) {
      services.fileDialog.Answer(folder + QStringLiteral("a.png"));
      input->Click(f.Label51);
      ASSERT_TRUE(f.ModifyPictureTimer.Enabled());
    }
    const qsizetype asked = services.fileDialog.requests.size();
    // Closed by a click on the section's header, the dialog still holds
    // page 1.1.
    support::ClickHeader(*input, f, 1);
    ASSERT_FALSE(f.Picture6.Visible());
    ASSERT_FALSE(f.Picture16.Visible());
    ASSERT_EQ(f.dialog.SectionPage[1], 1);
    f.ModifyPictureTimer.Tick();
    EXPECT_FALSE(ShowRuns());
    EXPECT_EQ(f.Label42.Caption(), start);

    services.fileDialog.Answer(folder + QStringLiteral("b.png"));
    input->Click(f.Label42);
    EXPECT_EQ(services.fileDialog.requests.size(), asked) << "asked for a show that could not be shown";
    f.ModifyPictureTimer.Tick();
    EXPECT_FALSE(ShowRuns());
    EXPECT_EQ(f.Label42.Caption(), start);
  }
}

// With no preview on the screen the show's timers stop at their next tick.
TEST_F(SlideShow, TheTimersStopWhenNoPreviewIsShown) {
  Form1& f = F();
  ThreePictures();
  StartFromDialog(folder + QStringLiteral("a.png"));
  f.ModifyPictureTimer.Tick();
  const int step = AppearanceProbe::SlideShowFadeStep(f.appearance);
  OpenOn(1, 2);  // another page: the dialog's preview is gone
  ASSERT_FALSE(f.Picture16.Visible());
  if (f.ModifyPictureTimer.Enabled()) f.ModifyPictureTimer.Tick();
  EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
  EXPECT_FALSE(f.SlideShowTimer.Enabled());
  EXPECT_EQ(AppearanceProbe::SlideShowFadeStep(f.appearance), step);
}

// A placement by hand sets the open dialog aside only until the drop: the
// show goes on through the placement, and at the drop the dialog comes back
// with its preview running and its item offering the stop. Both ways into a
// placement: the item, and a click on a slide preview while the layout is
// "Установить вручную".
class SlideShowThroughPlacement : public SlideShow, public testing::WithParamInterface<bool> {
 protected:
  // The picture being placed, dragged a little and let go on itself.
  void DropPlacementOnItself() {
    Form1& f = F();
    const QPointF grab(150, 90);
    input->Move(f.Picture9, grab);
    const QPoint start = input->WindowPoint(f.Picture9, grab);
    input->Press(f.Picture9, forms::LeftButton, grab);
    input->Move(f, QPointF(start + QPoint(7, 4)) * forms::TwipsPerPixel);
    input->Release(f, forms::LeftButton, QPointF(start + QPoint(7, 4)) * forms::TwipsPerPixel);
    ASSERT_EQ(AppearanceProbe::ManualPlacementState(F().appearance), 0) << "the drop ended the placement";
  }
};

TEST_P(SlideShowThroughPlacement, TheShowGoesOnAndItsPreviewRunsAgainAtTheDrop) {
  const bool byPreview = GetParam();
  Form1& f = F();
  const QColor colours[] = {Red, Green, Blue, QColor(255, 255, 0), QColor(255, 0, 255)};
  for (int i = 0; i < 5; ++i) Picture(QString(QChar(u'a' + i)) + QStringLiteral(".png"), 60, 40, {colours[i]});
  StartFromDialog(folder + QStringLiteral("a.png"));
  ASSERT_TRUE(AppearanceProbe::BackgroundPictureLoaded(f.appearance));
  if (byPreview) {
    // The layout made "Установить вручную" first, placed and let go.
    input->Click(f.Label10);
    DropPlacementOnItself();
  }
  EXPECT_EQ(TicksUntilHold(), 25);
  NextSlide();  // red on display
  if (byPreview)
    input->Click(f.Picture17);  // the slide on display becomes the picture being placed
  else
    input->Click(f.Label10);
  ASSERT_EQ(AppearanceProbe::ManualPlacementState(f.appearance), 1);
  ASSERT_FALSE(f.Picture6.Visible()) << "the dialog stands aside";

  // Through the placement the show goes on, slide after slide.
  const QColor beforePlacement = Centre(f.Picture17);
  NextSlide();
  EXPECT_TRUE(ShowRuns());
  const QColor duringPlacement = Centre(f.Picture17);
  EXPECT_FALSE(Near(duringPlacement, beforePlacement)) << Name(duringPlacement);

  DropPlacementOnItself();
  EXPECT_TRUE(f.Picture6.Visible()) << "the dialog is back";
  EXPECT_EQ(f.Label51.Caption(), Text("Остановить показ картинок"));
  ASSERT_TRUE(ShowRuns());
  NextSlide();
  const QColor afterDrop = Centre(f.Picture17);
  EXPECT_FALSE(Near(afterDrop, duringPlacement)) << "the preview changes after the drop: " << Name(afterDrop);

  // Closing the dialog still stops the show.
  support::ClickHeader(*input, f, 1);  // the header of the section the dialog is open for
  ASSERT_FALSE(support::DialogOpen(f));
  if (f.SlideShowTimer.Enabled()) f.SlideShowTimer.Tick();
  EXPECT_FALSE(ShowRuns());
}

INSTANTIATE_TEST_SUITE_P(Placements, SlideShowThroughPlacement, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                           return std::string(row.param ? "ByAClickOnThePreview" : "ByTheItem");
                         });

// A chosen file that is no picture, or no file at all (a pipe nobody writes
// to): nothing starts, nothing is lost, and the user is told beside section
// 1 with the file's name.
TEST_F(SlideShow, AnUnloadableChosenFileStartsNothingAndIsReported) {
  Form1& f = F();
  ThreePictures();
  QFile bad(folder + QStringLiteral("notes.jpg"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("no picture here");
  bad.close();
  const QString pipe = support::MakePipe(QStringLiteral("pipe.jpg"));
  ASSERT_FALSE(pipe.isEmpty());
  for (const QString& chosen : {folder + QStringLiteral("notes.jpg"), pipe}) {
    SCOPED_TRACE(chosen.toStdString());
    StartFromDialog(chosen);
    EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
    EXPECT_FALSE(f.SlideShowTimer.Enabled());
    EXPECT_EQ(f.Label51.Caption(), Text("Запустить показ картинок"));
    EXPECT_FALSE(AppearanceProbe::BackgroundPictureLoaded(f.appearance));
    EXPECT_TRUE(AppearanceProbe::SlideShowFolder(f.appearance).isEmpty());
    EXPECT_EQ(f.Label27.Caption(), Text("Не удалось открыть рисунок"));
    EXPECT_EQ(TaskPanelProbe::NoticeToolTip(f.panel, 1), QFileInfo(chosen).fileName());
    input->Click(f.Picture38);  // the notice's close button
  }
  // The notice closed the dialog; opened again, a picture chosen next
  // starts the show.
  services.fileDialog.Answer(folder + QStringLiteral("a.png"));
  OpenOn(1, 1);
  input->Click(f.Label51);
  EXPECT_EQ(services.fileDialog.requests.size(), 3);
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
}

// A click on a preview makes the slide on display the window background,
// but only once a slide is on display: during the first cycle the user's
// background picture and the wallpaper stay.
TEST_F(SlideShow, APreviewClickMakesTheSlideOnDisplayTheBackground) {
  Form1& f = F();
  ThreePictures();
  const QImage wallpaper = f.Picture39.Picture().Image();
  StartFromDialog(folder + QStringLiteral("b.png"));
  ASSERT_TRUE(AppearanceProbe::BackgroundPictureLoaded(f.appearance));
  const QImage chosen = f.Picture9.Picture().Image();
  f.ModifyPictureTimer.Tick();
  input->Click(f.Picture17);
  EXPECT_EQ(f.Picture39.Picture().Image(), wallpaper);
  EXPECT_EQ(f.Picture9.Picture().Image(), chosen);
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled()) << "the click does not stop the show";

  TicksUntilHold();
  NextSlide();  // a.png, red, on display
  input->Click(f.Picture17);
  EXPECT_EQ(f.Picture39.Picture().Image().pixelColor(0, 0), Red);
  // The window shows it stretched, beside the panel.
  const QImage& window = f.Image();
  EXPECT_EQ(window.pixelColor(window.width() - 5, window.height() - 5), Red);
  EXPECT_EQ(LoggedEvents().last(), QStringLiteral("PICTURE17\tCLICK"));
}

// The dialog's item writes only its own label and the inset's start/stop
// row: a row of another group keeps its caption, and the start writes
// Label51 only while it shows this item.
TEST_F(SlideShow, OnlyTheStartAndStopCopiesAreCaptioned) {
  Form1& f = F();
  ThreePictures();
  UnfoldInsetSlot(f.Frame1, f.Label38, "Фоновый рисунок");
  ASSERT_EQ(f.Label42.Caption(), Text("Растянуть на весь экран"));
  StartFromDialog(folder + QStringLiteral("a.png"));
  input->Click(f.Label51);
  EXPECT_EQ(f.Label42.Caption(), Text("Растянуть на весь экран"));
}

TEST_F(SlideShow, AStartFromTheInsetLeavesAnotherPagesLabel51Alone) {
  Form1& f = F();
  ThreePictures();
  UnfoldPreview();
  // The dialog shows page 1.4, whose Label51 is the underline option.
  OpenOn(1, 4);
  ASSERT_TRUE(f.Picture16.Visible());
  const QString underline = f.Label51.Caption();
  services.fileDialog.Answer(folder + QStringLiteral("c.png"));
  input->Click(f.Picture16);
  EXPECT_EQ(services.fileDialog.requests.size(), 1);
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
  EXPECT_EQ(f.Label51.Caption(), underline);
}

// One click asks for a picture once: a request cancelled from the inset's
// preview is not followed by a second one from the dialog's item.
TEST_F(SlideShow, AClickAsksForAPictureOnlyOnce) {
  Form1& f = F();
  ThreePictures();
  UnfoldPreview();
  OpenOn(1, 1);  // both previews on the screen
  ASSERT_TRUE(f.Picture16.Visible());
  services.fileDialog.Cancel();
  input->Click(f.Picture16);
  EXPECT_EQ(services.fileDialog.requests.size(), 1);
  EXPECT_FALSE(f.ModifyPictureTimer.Enabled());
  EXPECT_EQ(f.Label51.Caption(), Text("Запустить показ картинок"));
  // The dialog's item still asks.
  services.fileDialog.Answer(folder + QStringLiteral("a.png"));
  input->Click(f.Label51);
  EXPECT_EQ(services.fileDialog.requests.size(), 2);
  EXPECT_TRUE(f.ModifyPictureTimer.Enabled());
}

}  // namespace
}  // namespace appearancetest
