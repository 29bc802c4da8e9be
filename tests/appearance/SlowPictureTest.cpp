// A picture file whose reading takes long, though it is small and claims a
// small size: a GIF of a 32 x 32 screen whose one frame is 65535 x 65535
// pixels, which a reader decodes pixel by pixel. Chosen as the stretched
// background, as a slide show's second slide and as a pointer under a .cur
// name, it is refused as any picture that cannot be opened is, the window
// answering all the while, and nothing goes on reading it afterwards.

#include <gmock/gmock.h>

#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "AppearanceProbe.h"
#include "DecoderChildren.h"
#include "PointerFileBytes.h"
#include "ProcessStat.h"
#include "RealPointerFixture.h"
#include "SlowGif.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "forms/Picture.h"
#include "mainwindow/Form1.h"
#include "platform/qt/decoders/PictureDecoding.h"

namespace appearancetest {
namespace {

using dialog::Text;

const QColor Red(255, 0, 0), Blue(0, 0, 255);

QString SlowGif(const QString& name) {
  return support::WriteTestFile(name, support::GifOfAFrameLargerThanItsScreen({32, 32}, {65535, 65535}));
}

class SlowPicture : public RealPointerFixture {
 protected:
  void SetUp() override {
    forms::SetPictureReader(platform::ReadPictureApart);
    RealPointerFixture::SetUp();
  }
  void TearDown() override {
    RealPointerFixture::TearDown();
    forms::SetPictureReader(nullptr);
  }

  // How many times a timer of 50 ms came to the window while `step` ran: a
  // window held up by a reading gets none.
  static int TicksDuring(const std::function<void()>& step) {
    int ticks = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    step();
    return ticks;
  }
  // A refused reading leaves nothing reading: no child of the test runs
  // but the decoder kept ready for the next picture, idle.
  static void NothingReadsOn() {
    EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty()) << "a decoder outlived the refusal";
  }
  void CloseTheNotice() { input->Click(F().Picture38); }
};

TEST_F(SlowPicture, AsTheBackgroundIsRefusedWhileTheWindowAnswers) {
  // "Растянуть на весь экран"
  services.fileDialog.Answer(SlowGif(QStringLiteral("small.gif")));
  OpenOn(1, 1);
  EXPECT_GT(TicksDuring([&] { input->Click(F().Label7); }), 3);
  EXPECT_EQ(F().Label27.Caption(), Text("Не удалось открыть рисунок"));
  EXPECT_FALSE(AppearanceProbe::BackgroundPictureLoaded(F().appearance));
  NothingReadsOn();
}

TEST_F(SlowPicture, AsAPointerIsRefusedWhileTheWindowAnswers) {
  services.fileDialog.Answer(SlowGif(QStringLiteral("arrow.cur")));
  OpenOn(1, 1);
  ASSERT_EQ(F().Label12.Caption(), Text("Выбрать указатель мыши"));
  EXPECT_GT(TicksDuring([&] { input->Click(F().Label12); }), 3);
  EXPECT_EQ(F().Label27.Caption(), Text("Не удалось загрузить указатель мыши"));
  EXPECT_EQ(F().Widget()->cursor().shape(), Qt::ArrowCursor);
  NothingReadsOn();
}

// The second slide is read while the first is uncovered; the load tick that
// puts the first on display takes it and refuses it, and the first slide
// stays on display for the next cycle.
TEST_F(SlowPicture, AsASlideIsSkippedWhileTheWindowAnswers) {
  const QString folder = support::TestFolder() + QStringLiteral("/slides/");
  ASSERT_TRUE(QDir().mkpath(folder));
  Photograph(folder + QStringLiteral("1.bmp"), {320, 180});
  SlowGif(QStringLiteral("slides/2.gif"));
  // "Запустить показ картинок"
  services.fileDialog.Answer(folder + QStringLiteral("1.bmp"));
  OpenOn(1, 1);
  ASSERT_EQ(F().Label51.Caption(), Text("Запустить показ картинок"));
  input->Click(F().Label51);
  const auto cycle = [&] {
    for (int ticks = 0; F().ModifyPictureTimer.Enabled() && ticks < 100; ++ticks) F().ModifyPictureTimer.Tick();
  };
  cycle();  // the empty preview uncovered; the photograph read, the GIF begun
  F().SlideShowTimer.Tick();
  // The photograph shown; its load tick takes the GIF.
  EXPECT_GT(TicksDuring(cycle), 3);
  F().SlideShowTimer.Tick();
  cycle();  // the slide read last shows: the photograph still
  const QImage& preview = F().Picture17.Image();
  EXPECT_TRUE(Held(preview.pixelColor(preview.width() / 8, preview.height() / 2), Red));
  EXPECT_TRUE(Held(preview.pixelColor(7 * preview.width() / 8, preview.height() / 2), Blue));
  NothingReadsOn();
}

}  // namespace
}  // namespace appearancetest
