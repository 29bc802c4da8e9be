// The chosen mouse pointer with the real pointer service: once a pointer
// file is chosen through page 1.1, the window shows it where it showed the
// arrow, while a text box keeps its I-beam; the default item gives the arrow
// back.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <memory>

#include "AppFixture.h"
#include "TestFolders.h"
#include "UserInput.h"
#include "platform/qt/WindowPointer.h"
#include "taskpanel/TaskPanel.h"

namespace {

class ChosenPointerTest : public support::AppFixture {
 protected:
  void SetUp() override {
    platform::Platform& s = services.Get();
    withRealPointer = std::make_unique<platform::Platform>(
        platform::Platform{s.instanceGuard, s.clipboard, s.fileDialog, s.colourDialog, s.fontDialog, s.trayIcon,
                           pointer, s.hotKeys, s.downloader, s.launcher, s.systemInfo, s.clock, s.random, s.process});
    form = std::make_unique<Form1>(*withRealPointer);
    form->RunLoad();
    input = std::make_unique<support::UserInput>(*form);
    ASSERT_TRUE(input->WindowShown());
  }
  void TearDown() override {
    input.reset();
    AppFixture::TearDown();
  }

  // A picture file that serves as a pointer.
  static QString PointerPicture() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({{0, 0}, {0, 20}, {12, 12}}));
    painter.end();
    const QString path = support::TestFolder() + QStringLiteral("/pointer.png");
    image.save(path, "PNG");
    return path;
  }
  // A page-1.1 item clicked in the dialog, opened by section 1's header
  // when it is closed.
  void ClickItem(forms::Label& item) {
    if (form->Picture6.Width() < 120)
      input->Click(*form->panel.Sections(1).button, forms::LeftButton, QPointF(3300, 300));
    ASSERT_TRUE(item.IsShown());
    input->Click(item);
  }
  Qt::CursorShape WindowPointer() { return form->Widget()->cursor().shape(); }
  Qt::CursorShape NameBoxPointer() {
    QWidget* box = form->Text2.Widget();
    auto* edit = qobject_cast<QLineEdit*>(box) ? box : box->findChild<QLineEdit*>();
    return edit ? edit->cursor().shape() : Qt::BlankCursor;
  }

  platform::WindowPointer pointer;
  std::unique_ptr<platform::Platform> withRealPointer;
  std::unique_ptr<support::UserInput> input;
};

TEST_F(ChosenPointerTest, TheWindowShowsTheChosenPointerAndTextBoxesKeepTheirIBeam) {
  ASSERT_EQ(WindowPointer(), Qt::ArrowCursor);
  ASSERT_EQ(NameBoxPointer(), Qt::IBeamCursor);

  services.fileDialog.Answer(PointerPicture());
  ClickItem(form->Label12);  // "Выбрать указатель мыши"
  EXPECT_EQ(WindowPointer(), Qt::BitmapCursor);
  EXPECT_EQ(form->Widget()->cursor().pixmap().size(), QSize(32, 32));
  EXPECT_EQ(NameBoxPointer(), Qt::IBeamCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  ClickItem(form->Label23);  // "Указатель по - умолчанию"
  EXPECT_EQ(WindowPointer(), Qt::ArrowCursor);
  EXPECT_EQ(NameBoxPointer(), Qt::IBeamCursor);
}

}  // namespace
