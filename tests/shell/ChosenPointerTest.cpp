// The chosen mouse pointer with the real pointer service: once a pointer
// file is chosen through page 1.1, the window shows it where it showed the
// arrow, while a text box keeps its I-beam; the default item gives the arrow
// back.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <memory>

#include "AppFixture.h"
#include "AppearanceProbe.h"
#include "HeaderClicks.h"
#include "PointerFileBytes.h"
#include "TestFolders.h"
#include "UserInput.h"
#include "appearance/Appearance.h"
#include "platform/qt/pointer/WindowPointer.h"
#include "taskpanel/TaskPanel.h"

namespace {

class ChosenPointerTest : public support::AppFixture {
 protected:
  void SetUp() override {
    withRealPointer = std::make_unique<platform::Platform>(services.With({.pointer = &pointer}));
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
    if (form->Picture6.Width() < 120) support::ClickHeader(*input, *form, 1);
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

// A pointer file that is no regular file is refused at once, as a file that
// holds no pointer is: a pipe nobody writes to would hold the window up for
// good, a link to /dev/zero would fill the memory. So is a pointer of huge
// pictures, which would hold the X server up for seconds. The window keeps
// its arrow and the user is told; a real pointer is taken afterwards.
TEST_F(ChosenPointerTest, APipeOrALinkToADeviceIsRefusedAtOnceAndTheUserIsTold) {
  const QByteArray huge = support::PngCursorFileBytes(support::PlainPicture({4096, 4096}), {});
  const struct {
    const char* what;
    QString path;
  } cases[] = {
      {"a pipe", support::MakePipe(QStringLiteral("x.cur"))},
      {"a link to /dev/zero", support::MakeLinkToZeros(QStringLiteral("x.ani"))},
      {"a cursor of 4096 pixels square", support::WriteTestFile(QStringLiteral("huge.cur"), huge)},
      {"an animated cursor of three such frames",
       support::WriteTestFile(QStringLiteral("huge.ani"), support::AnimatedCursorBytes({{huge, huge, huge}}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.path.isEmpty());
    services.fileDialog.Answer(c.path);
    ClickItem(form->Label12);  // "Выбрать указатель мыши"
    EXPECT_EQ(WindowPointer(), Qt::ArrowCursor);
    EXPECT_EQ(form->Label27.Caption(), QStringLiteral("Не удалось загрузить указатель мыши"));
    EXPECT_TRUE(form->Label27.Visible());
    EXPECT_EQ(form->Label27.ToolTipText(), QFileInfo(c.path).fileName());
    input->Click(form->Picture38);  // the notice's close button
  }
  services.fileDialog.Answer(PointerPicture());
  ClickItem(form->Label12);
  EXPECT_EQ(WindowPointer(), Qt::BitmapCursor);
}

}  // namespace
