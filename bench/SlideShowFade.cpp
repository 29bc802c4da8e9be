// Prints what the slide show costs: one step of the fade (the 10 ms timer's
// tick) at the previews' size with photographs of 3000 x 2000 pixels, mean
// and worst over whole transitions, the load ticks apart (they put the next
// slide on display); how long a show over a folder of 2,000 pictures takes to
// start; the memory over 200 slides; and the memory slide by slide over a
// folder of a full-frame camera's photographs (8256 x 5504, 45 megapixels).
// "apart": every picture is read in the picture decoder, as the program
// reads it.
//
//   SlideShowFade [apart]

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "AppearanceProbe.h"
#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "SlideShowMeasures.h"
#include "appearance/Appearance.h"
#include "forms/DoEvents.h"
#include "forms/Picture.h"
#include "mainwindow/Form1.h"
#include "platform/qt/decoders/PictureDecoding.h"

namespace {

// A photograph-like picture: gradients and a few shapes, a colour per seed.
QImage Photo(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 230));
  gradient.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 180, 90));
  painter.fillRect(image.rect(), gradient);
  for (int k = 0; k < 12; ++k) {
    painter.setBrush(QColor::fromHsv((seed * 53 + k * 29) % 360, 160, 200));
    painter.drawEllipse(QPoint((k * 997 + seed * 131) % width, (k * 571 + seed * 71) % height), width / 9, height / 7);
  }
  return image;
}

double Milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

void Start(Form1& form, support::ScriptedPlatform& services, const QString& chosen) {
  services.fileDialog.Answer(chosen);
  form.Label51.Click();
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  if (argc > 1 && qstrcmp(argv[1], "apart") == 0) {
    platform::KeepPictureDecoderReady();
    forms::SetPictureReader(platform::ReadPictureApart);
  }
  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  if (!bench::ShowPreview(form)) {
    std::printf("the dialog's preview is not shown\n");
    return 1;
  }

  // Whole transitions over three photographs.
  QTemporaryDir photos;
  for (int k = 0; k < 3; ++k) Photo(3000, 2000, k).save(photos.filePath(QStringLiteral("p%1.jpg").arg(k)), "JPG", 90);
  Start(form, services, photos.filePath(QStringLiteral("p0.jpg")));
  bench::ShowTicks ticks = bench::RunShow(form, 6);
  std::vector<double>&steps = ticks.steps, &stepsCpu = ticks.stepsCpu, &loads = ticks.loads, &loadsCpu = ticks.loadsCpu;
  // The very first step allocates the previews' surfaces; the rest are the
  // steady rhythm.
  std::printf("first fade step: %.3f ms\n", steps.front());
  steps.erase(steps.begin());
  stepsCpu.erase(stepsCpu.begin());
  bench::PrintCosts("fade step, 3000x2000 slides, clock    ", steps);
  bench::PrintCosts("fade step, 3000x2000 slides, processor", stepsCpu);
  bench::PrintCosts("load tick (a 3000x2000 JPEG comes on display), clock    ", loads);
  bench::PrintCosts("load tick (a 3000x2000 JPEG comes on display), processor", loadsCpu);
  form.Label51.Click();  // stopped

  // A folder of 2,000 pictures: the first 200 of them photographs.
  QTemporaryDir many;
  for (int k = 0; k < 2000; ++k) {
    const QString name = many.filePath(QStringLiteral("s%1.jpg").arg(k, 4, 10, QLatin1Char('0')));
    Photo(k < 200 ? 800 : 32, k < 200 ? 600 : 24, k).save(name, "JPG", 85);
  }
  QElapsedTimer clock;
  clock.start();
  services.fileDialog.Answer(many.filePath(QStringLiteral("s0000.jpg")));
  form.AnimationPassCounter = 2;
  form.appearance.SlideShowOpenPicture();
  std::printf("start over 2,000 pictures: %.1f ms (%lld names listed)\n", Milliseconds(clock),
              static_cast<long long>(AppearanceProbe::SlideShowListing(form.appearance).size()));
  const long before = bench::ResidentKilobytes();
  for (int slide = 1; slide <= 200; ++slide) {
    while (form.ModifyPictureTimer.Enabled()) form.ModifyPictureTimer.Tick();
    form.SlideShowTimer.Tick();
    if (slide == 1 || slide % 50 == 0) std::printf("  slide %3d: resident %ld KB\n", slide, bench::ResidentKilobytes());
  }
  std::printf("memory over 200 slides: %ld KB before, %ld KB after\n", before, bench::ResidentKilobytes());

  // A folder of camera photographs, each 173 MiB of pixels.
  QTemporaryDir camera;
  for (int k = 0; k < 10; ++k) Photo(8256, 5504, k).save(camera.filePath(QStringLiteral("c%1.jpg").arg(k)), "JPG", 90);
  const long beforeCamera = bench::ResidentKilobytes();
  services.fileDialog.Answer(camera.filePath(QStringLiteral("c0.jpg")));
  form.AnimationPassCounter = 2;
  form.appearance.SlideShowOpenPicture();
  for (int slide = 1; slide <= 9; ++slide) {
    while (form.ModifyPictureTimer.Enabled()) form.ModifyPictureTimer.Tick();
    form.SlideShowTimer.Tick();
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    QByteArray kinds;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("RssAnon") || line.startsWith("RssShmem") || line.startsWith("RssFile"))
        kinds += line.simplified() + ' ';
    std::printf("  camera slide %2d: resident %ld KB %s\n", slide, bench::ResidentKilobytes(), kinds.constData());
  }
  std::printf("memory over 9 camera slides: %ld KB before, %ld KB after (one photograph's pixels: %ld KB)\n",
              beforeCamera, bench::ResidentKilobytes(), 8256L * 5504 * 4 / 1024);
  return 0;
}
