// Windows metafiles where the user meets pictures: chosen with the layout
// items of page 1.1 and the scripted picture dialog or Qt's own, shown
// centred at their own size, stretched over the window from their vectors,
// tiled and placed by hand; among the pictures of a slide show's folder,
// shown in their turn; a broken one refused with the picture notice; the
// window answering while one is decoded.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QtPlugin>
#include <functional>
#include <memory>

#include "AppearanceProbe.h"
#include "FileDialogAnswer.h"
#include "MetafileFiles.h"
#include "QtsFileDialogFixture.h"
#include "TestFolders.h"
#include "WhenShown.h"
#include "appearance/Appearance.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "platform/qt/decoders/DecoderProcess.h"

Q_IMPORT_PLUGIN(MetafilePictures)

namespace appearancetest {
namespace {

namespace mf = support::metafiles;

const QColor Red(255, 0, 0), Blue(0, 0, 255), Green(0, 255, 0);

class MetafileBackground : public QtsFileDialogFixture {
 protected:
  void SetUp() override {
    Started();
    OpenOn(1, 1);
  }
  Form1& F() { return *form; }
  forms::Label& Layout(int k) {
    forms::Label* items[] = {&F().Label7, &F().Label8, &F().Label9, &F().Label10};
    return *items[k - 1];
  }
  // The picture chosen in the picture dialog that layout k's item opens:
  // the scripted one, or Qt's own where the program was started with it.
  void Choose(int k, const QString& path) {
    if (real) {
      support::AnswerFileDialog(path);
    } else {
      services.fileDialog.Answer(path);
    }
    input->Click(Layout(k));
  }
  // What the window itself shows, as if no control covered it.
  QImage WindowBehindControls() {
    QImage window(F().Widget()->size(), QImage::Format_RGB32);
    F().Widget()->render(&window, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return window;
  }
  QColor Plain() { return forms::ToQColor(F().BackColor()); }

  // Centred at its own size of w x h pixels, the window's colour around it.
  void ExpectCentred(const QColor& right) {
    const QImage shown = WindowBehindControls();
    const int w = F().Picture9.Picture().Image().width(), h = F().Picture9.Picture().Image().height();
    const int left = (shown.width() - w) / 2, top = (shown.height() - h) / 2;
    EXPECT_EQ(shown.pixelColor(left + w / 4, top + h / 2), Red);
    EXPECT_EQ(shown.pixelColor(left + 3 * w / 4, top + h / 2), right);
    if (left > 5) {
      EXPECT_EQ(shown.pixelColor(left - 5, top + h / 2), Plain());
    }
  }
  // Over the whole window, with a sharp edge between its halves.
  void ExpectStretched(const QColor& right) {
    const QImage shown = WindowBehindControls();
    const int y = shown.height() / 2;
    EXPECT_EQ(shown.pixelColor(shown.width() / 4, y), Red);
    EXPECT_EQ(shown.pixelColor(3 * shown.width() / 4, y), right);
    EXPECT_EQ(shown.pixelColor(2, 2), Red);
    int blurred = 0;
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (c != Red && c != right) ++blurred;
    }
    EXPECT_LE(blurred, 2) << "blown up from a small raster";
  }
  // Tiles of 96 x 48 pixels from the window's top-left corner.
  void ExpectTiled() {
    const QImage shown = WindowBehindControls();
    for (const QPoint& p : {QPoint(10, 10), QPoint(106, 10), QPoint(10, 58), QPoint(202, 106)})
      EXPECT_EQ(shown.pixelColor(p), Red) << p.x() << "," << p.y();
    for (const QPoint& p : {QPoint(58, 10), QPoint(154, 58), QPoint(250, 106)})
      EXPECT_EQ(shown.pixelColor(p), Blue) << p.x() << "," << p.y();
  }
  // The placing box holds the picture at its own size; dragged by hand, the
  // window shows it where the drag let it go.
  void DragAndExpectPlaced() {
    Form1& f = F();
    ASSERT_TRUE(f.Picture9.Visible());
    EXPECT_DOUBLE_EQ(f.Picture9.Width(), 96 * forms::TwipsPerPixel);
    const QPointF grab(150, 90);
    input->Move(f.Picture9, grab);
    const QPoint start = input->WindowPoint(f.Picture9, grab);
    const QPoint shift(-200, -150);
    input->Press(f.Picture9, forms::LeftButton, grab);
    for (int step = 1; step <= 3; ++step) input->Move(f, QPointF(start + shift * step / 3) * forms::TwipsPerPixel);
    input->Release(f, forms::LeftButton, QPointF(start + shift) * forms::TwipsPerPixel);
    const int left = start.x() + shift.x() - 10, top = start.y() + shift.y() - 6;
    const QImage shown = WindowBehindControls();
    EXPECT_EQ(shown.pixelColor(left + 24, top + 24), Red);
    EXPECT_EQ(shown.pixelColor(left + 72, top + 24), Blue);
    EXPECT_FALSE(f.Picture9.Visible());
  }
};

struct Row {
  const char* name;
  QByteArray (*make)();
  QSize own;
  bool rightHalfDrawn;  // else clipped away: the window shows through
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
std::string RowName(const testing::TestParamInfo<Row>& row) { return row.param.name; }

class MetafileLayouts : public MetafileBackground, public testing::WithParamInterface<Row> {};

// Centred at its own size, the window's colour around it; stretched over
// the whole window with a sharp edge between its halves.
TEST_P(MetafileLayouts, CentredAtItsOwnSizeAndStretchedFromItsVectors) {
  const Row& row = GetParam();
  const QString path = mf::Saved(QString::fromLatin1(row.name) + QStringLiteral(".pic"), row.make());
  Choose(3, path);
  ASSERT_TRUE(AppearanceProbe::BackgroundPictureLoaded(F().appearance));
  EXPECT_NEAR(F().Picture9.Width(), row.own.width() * forms::TwipsPerPixel, forms::TwipsPerPixel);
  EXPECT_NEAR(F().Picture9.Height(), row.own.height() * forms::TwipsPerPixel, forms::TwipsPerPixel);
  const QColor right = row.rightHalfDrawn ? Blue : Plain();
  ExpectCentred(right);
  input->Click(Layout(1));
  ExpectStretched(right);
}

INSTANTIATE_TEST_SUITE_P(Metafiles, MetafileLayouts,
                         testing::Values(Row{"PlaceableWmf", mf::PlaceableWmf, {96, 48}, true},
                                         Row{"PlainWmf", mf::PlainWmf, {1441, 721}, true},
                                         Row{"Emf", mf::Emf, {96, 48}, true},
                                         Row{"EmfPlusDual", mf::EmfPlusDual, {96, 48}, true},
                                         Row{"ClippedEmf", mf::ClippedEmf, {96, 48}, false}),
                         RowName);

TEST_F(MetafileBackground, ATiledMetafileRepeatsAtItsOwnSize) {
  Choose(2, mf::Saved(QStringLiteral("tiles.wmf"), mf::PlaceableWmf()));
  ExpectTiled();
}

TEST_F(MetafileBackground, AMetafilePlacedByHandLiesWhereItWasDropped) {
  Choose(4, mf::Saved(QStringLiteral("placed.emf"), mf::Emf()));
  DragAndExpectPlaced();
}

// Each layout's item with the metafile chosen in Qt's own file dialog.
struct QtDialogRow {
  const char* name;
  int layout;
  const char* file;
  QByteArray (*make)();
};

void PrintTo(const QtDialogRow& row, std::ostream* out) { *out << row.name; }

class MetafileThroughQtsDialog : public MetafileBackground, public testing::WithParamInterface<QtDialogRow> {
 protected:
  void SetUp() override { StartWithQtsFileDialog(); }
};

TEST_P(MetafileThroughQtsDialog, IsShownInItsLayout) {
  const QtDialogRow& row = GetParam();
  Choose(row.layout, mf::Saved(QString::fromLatin1(row.file), row.make()));
  ASSERT_TRUE(AppearanceProbe::BackgroundPictureLoaded(F().appearance));
  const std::function<void()> expectations[] = {[this] { ExpectStretched(Blue); }, [this] { ExpectTiled(); },
                                                [this] { ExpectCentred(Blue); }, [this] { DragAndExpectPlaced(); }};
  expectations[row.layout - 1]();
}

INSTANTIATE_TEST_SUITE_P(Layouts, MetafileThroughQtsDialog,
                         testing::Values(QtDialogRow{"Stretched", 1, "stretched.emf", mf::EmfPlusDual},
                                         QtDialogRow{"Tiled", 2, "tiled.wmf", mf::PlaceableWmf},
                                         QtDialogRow{"Centred", 3, "centred.wmf", mf::PlainWmf},
                                         QtDialogRow{"PlacedByHand", 4, "placed.emf", mf::Emf}),
                         [](const testing::TestParamInfo<QtDialogRow>& row) { return std::string(row.param.name); });

// Whether a metafile decoder of this program runs now: the keeper of its
// group, a child of one of the program's threads, names it.
bool AMetafileDecoderRuns() {
  const QByteArray decoder = QFileInfo(platform::MetafileDecoderPath(false)).fileName().toUtf8();
  const QString tasks = QStringLiteral("/proc/self/task/");
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(tasks + task + QStringLiteral("/children"));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& child : children.readAll().simplified().split(' ')) {
      QFile command(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(child)));
      if (!child.isEmpty() && command.open(QIODevice::ReadOnly) && command.readAll().contains(decoder)) return true;
    }
  }
  return false;
}

// A metafile that keeps its decoder busy past its time: while it is decoded
// the window answers a click on a page link, and the file is then refused
// with the notice. The layout item's mark, set once the picture is read,
// goes to no item of the page the click brought. The click comes once the
// decoder runs and must be answered while it still runs, whenever a busy
// machine gets to either: a window thread held up by the decoding answers
// only after it.
TEST_F(MetafileBackground, TheWindowAnswersAClickWhileAMetafileIsDecoded) {
  StartWithQtsFileDialog();
  Form1& f = F();
  const QString slow = mf::Saved(QStringLiteral("slow.wmf"), mf::SlowWmf(40000));
  QElapsedTimer clock;
  bool clicked = false, decodingWhenAnswered = false;
  qint64 answered = -1;
  forms::Colour markOnThePageBrought = 0;
  auto* poll = new QTimer(f.Widget());
  QObject::connect(poll, &QTimer::timeout, [&] {
    if (!clicked) {
      if (!AMetafileDecoderRuns()) return;
      clicked = true;
      input->Click(f.Label15);
    }
    if (answered >= 0 || !LoggedEvents().contains(QStringLiteral("LABEL15\tCLICK"))) return;
    answered = clock.elapsed();
    decodingWhenAnswered = AMetafileDecoderRuns();
    markOnThePageBrought = f.Label9.ForeColor();
  });
  support::WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    support::TypeIntoFileDialog(dialog, slow);
    // The decoding starts as the dialog goes.
    clock.start();
    poll->start(5);
  });
  input->Click(Layout(3));
  poll->stop();
  ASSERT_TRUE(clicked) << "the window ran no timer while a decoder ran";
  ASSERT_GE(answered, 0) << "the click was never answered";
  EXPECT_TRUE(decodingWhenAnswered) << "the click was answered after the decoding, " << answered << " ms into it";
  EXPECT_GT(clock.elapsed(), 2000) << "the file was decoded too soon to show the window answering meanwhile";
  EXPECT_NE(f.dialog.SectionPage[1], 1);
  EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Не удалось открыть рисунок"));
  EXPECT_EQ(f.Label27.ToolTipText(), QStringLiteral("slow.wmf"));
  EXPECT_FALSE(AppearanceProbe::BackgroundPictureLoaded(f.appearance));
  EXPECT_EQ(f.Label9.ForeColor(), markOnThePageBrought);
}

// A broken metafile is refused like any file that holds no picture: the
// notice names it and the picture shown stays.
TEST_F(MetafileBackground, ABrokenMetafileIsRefusedWithTheNotice) {
  Form1& f = F();
  Choose(3, mf::Saved(QStringLiteral("good.emf"), mf::Emf()));
  const QImage loaded = f.Picture9.Picture().Image();
  const QImage before = f.Image();
  OpenOn(1, 1);
  services.fileDialog.Answer(mf::Saved(QStringLiteral("сломан.emf"), mf::Emf().left(120)));
  input->DoubleClick(Layout(3));
  EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Не удалось открыть рисунок"));
  EXPECT_EQ(f.Label27.ToolTipText(), QStringLiteral("сломан.emf"));
  EXPECT_EQ(f.Picture9.Picture().Image(), loaded);
  EXPECT_EQ(f.Image(), before);
}

// A show over a folder of a JPEG, a WMF, an EMF and a JPEG: each in its
// turn in the preview, the metafiles drawn like the photographs.
TEST_F(MetafileBackground, ASlideShowShowsTheMetafilesOfItsFolderInTurn) {
  Form1& f = F();
  f.ModifyPictureTimer.SetInterval(600000);  // the test gives the ticks
  const QString folder = support::TestFolder() + QStringLiteral("/slides/");
  QDir().mkpath(folder);
  for (const auto& [name, colour] : {std::pair{"a.jpg", Red}, std::pair{"d.jpg", Green}}) {
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(colour);
    ASSERT_TRUE(photo.save(folder + QString::fromLatin1(name), "JPEG"));
  }
  mf::Saved(QStringLiteral("slides/b.wmf"), mf::PlaceableWmf());
  mf::Saved(QStringLiteral("slides/c.emf"), mf::Emf());
  services.fileDialog.Answer(folder + QStringLiteral("a.jpg"));
  input->Click(f.Label51);
  ASSERT_TRUE(f.ModifyPictureTimer.Enabled());
  const auto untilHold = [&] {
    for (int tick = 0; tick < 100 && f.ModifyPictureTimer.Enabled(); ++tick) f.ModifyPictureTimer.Tick();
    ASSERT_TRUE(f.SlideShowTimer.Enabled());
  };
  untilHold();
  // Under the fade's last cover: within a few steps of the colour.
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
  };
  struct Slide {
    QColor left, right;
  };
  for (const Slide& slide : {Slide{Red, Red}, Slide{Red, Blue}, Slide{Red, Blue}, Slide{Green, Green}}) {
    f.SlideShowTimer.Tick();
    untilHold();
    const QImage& preview = f.Picture17.Image();
    const QColor left = preview.pixelColor(preview.width() / 2 - 20, preview.height() / 2);
    const QColor right = preview.pixelColor(preview.width() / 2 + 20, preview.height() / 2);
    EXPECT_TRUE(near(left, slide.left)) << left.name().toStdString();
    EXPECT_TRUE(near(right, slide.right)) << right.name().toStdString();
  }
}

}  // namespace
}  // namespace appearancetest
