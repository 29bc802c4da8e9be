#pragma once
// The started program with the real pointer service of the program's own
// windows in place of the scripted one, its slide show's fade given its
// ticks by the test, and the page items reached with real gestures.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdlib>
#include <memory>

#include "../dialog/OpenDialogFixture.h"
#include "mainwindow/Form1.h"
#include "platform/qt/pointer/WindowPointer.h"

namespace appearancetest {

class RealPointerFixture : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override {
    withRealPointer = std::make_unique<platform::Platform>(services.With({.pointer = &pointer}));
    form = std::make_unique<Form1>(*withRealPointer);
    form->RunLoad();
    input = std::make_unique<support::UserInput>(*form);
    ASSERT_TRUE(input->WindowShown());
    form->ModifyPictureTimer.SetInterval(600000);
  }
  void TearDown() override {
    input.reset();
    AppFixture::TearDown();
  }
  Form1& F() { return *form; }

  // A picture file of `size`, its left half red, its right half blue.
  static QString Photograph(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(255, 0, 0));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }

  platform::WindowPointer pointer;
  std::unique_ptr<platform::Platform> withRealPointer;
};

// Whether a slide's colour shows under the fade's cover (charcoal at alpha
// 15) while it is held, within a rounding step.
inline bool Held(const QColor& shown, const QColor& slide) {
  const QColor cover(0x21, 0x21, 0x21);
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  const auto under = [](int channel, int coverChannel) { return (channel * 240 + coverChannel * 15) / 255; };
  return near(shown.red(), under(slide.red(), cover.red())) &&
         near(shown.green(), under(slide.green(), cover.green())) &&
         near(shown.blue(), under(slide.blue(), cover.blue()));
}

}  // namespace appearancetest
