// Pictures after a pointer file was chosen with the real pointer service: a
// pointer's pictures are bounded to what a pointer can be, and that bound
// holds for pointer files only. A background of a photograph's size
// stretched over the window, a slide show's first slide of that size, and
// a metafile drawn at the window's size, chosen after a pointer was taken
// or refused, show as they would have without it.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "AppearanceProbe.h"
#include "MetafileFiles.h"
#include "PointerFileBytes.h"
#include "RealPointerFixture.h"
#include "RowName.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"

namespace appearancetest {
namespace {

using dialog::Text;

const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255);

// The pointer file chosen before the pictures, and whether it gives a
// pointer.
struct Row {
  const char* what;
  QByteArray (*bytes)();
  bool taken;
};

QByteArray StillCursor() { return support::CursorFileBytes(support::ArrowPicture(Qt::black), {1, 1}); }
QByteArray AnimatedCursor() {
  const QByteArray frame = StillCursor();
  return support::AnimatedCursorBytes({{frame, support::CursorFileBytes(support::ArrowPicture(Qt::gray), {1, 1})}});
}
QByteArray HugeCursor() { return support::PngCursorFileBytes(support::PlainPicture({4096, 4096}), {}); }
QByteArray AnimatedHugeCursor() { return support::AnimatedCursorBytes({{StillCursor(), HugeCursor()}}); }

const Row Rows[] = {
    {"a still cursor taken", StillCursor, true},
    {"an animated cursor taken", AnimatedCursor, true},
    {"a cursor of 4096 pixels square refused", HugeCursor, false},
    {"an animated cursor with a frame of 4096 pixels square refused", AnimatedHugeCursor, false},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.what; }

class PicturesAfterPointer : public RealPointerFixture, public testing::WithParamInterface<Row> {
 protected:
  // "Выбрать указатель мыши" on page 1.1, the file dialog answering `path`.
  void ChoosePointer(const QString& path) {
    services.fileDialog.Answer(path);
    OpenOn(1, 1);
    ASSERT_EQ(F().Label12.Caption(), Text("Выбрать указатель мыши"));
    input->Click(F().Label12);
  }
  // The row's pointer file chosen, and taken or refused as the row says.
  void ChooseTheRowsPointer() {
    const Row& row = GetParam();
    ChoosePointer(support::WriteTestFile(QStringLiteral("pointer.ani"), row.bytes()));
    EXPECT_EQ(F().Widget()->cursor().shape(), row.taken ? Qt::BitmapCursor : Qt::ArrowCursor);
    if (!row.taken) {
      ASSERT_EQ(F().Label27.Caption(), Text("Не удалось загрузить указатель мыши"));
      input->Click(F().Picture38);  // the notice's close button
    }
  }
  // What the window itself shows at a pixel, as if no control covered it.
  QColor ShownBehindControls(const QPoint& p) {
    QImage window(F().Widget()->size(), QImage::Format_RGB32);
    F().Widget()->render(&window, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return window.pixelColor(p);
  }
};

TEST_P(PicturesAfterPointer, ABackgroundAndASlideOfAPhotographsSizeShow) {
  ChooseTheRowsPointer();
  if (HasFatalFailure()) return;

  // "Растянуть на весь экран"
  services.fileDialog.Answer(Photograph(support::TestFolder() + QStringLiteral("/background.bmp"), {1600, 900}));
  OpenOn(1, 1);
  input->Click(F().Label7);
  EXPECT_NE(F().Label27.Caption(), Text("Не удалось открыть рисунок"));
  EXPECT_TRUE(AppearanceProbe::BackgroundPictureLoaded(F().appearance));
  const QSize window = F().Widget()->size();
  EXPECT_EQ(ShownBehindControls({window.width() / 4, window.height() / 2}), Red);
  EXPECT_EQ(ShownBehindControls({3 * window.width() / 4, window.height() / 2}), Blue);

  // "Запустить показ картинок" over a folder of one photograph: the first
  // cycle uncovers the empty preview and reads the photograph, the next
  // shows it, held under the faint cover of the fade.
  const QString folder = support::TestFolder() + QStringLiteral("/slides/");
  ASSERT_TRUE(QDir().mkpath(folder));
  services.fileDialog.Answer(Photograph(folder + QStringLiteral("photograph.bmp"), {1600, 900}));
  OpenOn(1, 1);
  ASSERT_EQ(F().Label51.Caption(), Text("Запустить показ картинок"));
  input->Click(F().Label51);
  EXPECT_NE(F().Label27.Caption(), Text("Не удалось открыть рисунок"));
  for (int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE(cycle);
    if (cycle > 1) {
      ASSERT_TRUE(F().SlideShowTimer.Enabled());
      F().SlideShowTimer.Tick();
    }
    ASSERT_TRUE(F().ModifyPictureTimer.Enabled());
    for (int ticks = 0; F().ModifyPictureTimer.Enabled() && ticks < 100; ++ticks) F().ModifyPictureTimer.Tick();
  }
  EXPECT_NE(F().Label27.Caption(), Text("Не удалось открыть рисунок"));
  const QImage& preview = F().Picture17.Image();
  EXPECT_TRUE(Held(preview.pixelColor(preview.width() / 8, preview.height() / 2), Red));
  EXPECT_TRUE(Held(preview.pixelColor(7 * preview.width() / 8, preview.height() / 2), Blue));
}

// A metafile stretched over the window is drawn anew at the window's size,
// not its small picture blown up: the edge between its halves stays sharp.
TEST_P(PicturesAfterPointer, AStretchedMetafileIsDrawnAtTheWindowsSize) {
  ChooseTheRowsPointer();
  if (HasFatalFailure()) return;
  // "Растянуть на весь экран"
  services.fileDialog.Answer(
      support::metafiles::Saved(QStringLiteral("drawing.wmf"), support::metafiles::PlaceableWmf()));
  OpenOn(1, 1);
  input->Click(F().Label7);
  ASSERT_TRUE(AppearanceProbe::BackgroundPictureLoaded(F().appearance));
  QImage shown(F().Widget()->size(), QImage::Format_RGB32);
  F().Widget()->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const int y = shown.height() / 2;
  EXPECT_EQ(shown.pixelColor(shown.width() / 4, y), Red);
  EXPECT_EQ(shown.pixelColor(3 * shown.width() / 4, y), Blue);
  int blurred = 0;
  for (int x = 0; x < shown.width(); ++x)
    if (const QColor c = shown.pixelColor(x, y); c != Red && c != Blue) ++blurred;
  EXPECT_LE(blurred, 2) << "blown up from its small picture";
}

INSTANTIATE_TEST_SUITE_P(ChosenPointers, PicturesAfterPointer, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& row) { return support::RowName(row.param.what); });

}  // namespace
}  // namespace appearancetest
