// The window background of page 1.1, chosen with clicks in the dialog and
// the scripted open-file dialog: a two-colour picture stretched, tiled,
// centred and placed by hand with a drag, the wallpaper taken away and
// brought back, a file that holds no picture refused with its notice and
// nothing lost.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

#include "../dialog/OpenDialogFixture.h"
#include "AppearanceProbe.h"
#include "HeaderClicks.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QString Remove = QStringLiteral("Удалить фоновые обои");
const QString Restore = QStringLiteral("Вернуть фоновые обои");

// A picture of the given size in pixels: its left half red, its right half
// blue, saved as a bitmap in the test's folder.
QString TwoColourPicture(const QString& name, int width = 40, int height = 20) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Blue);
  QPainter(&image).fillRect(0, 0, width / 2, height, Red);
  const QString path = support::TestFolder() + QLatin1Char('/') + name;
  EXPECT_TRUE(image.save(path, "BMP"));
  return path;
}

class Background : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override {
    Started();
    OpenOn(1, 1);
  }
  Form1& F() { return *form; }
  appearance::Appearance& A() { return F().appearance; }
  support::ScriptedFileDialog& Files() { return services.fileDialog; }
  // What the window's background shows at a pixel.
  QColor At(int x, int y) { return F().Image().pixelColor(x, y); }
  QColor Plain() { return forms::ToQColor(F().BackColor()); }
  // What the window shows at a pixel, controls and all.
  QColor Shown(const QPoint& p) { return F().Widget()->grab().toImage().pixelColor(p); }
  // What the window itself shows, as if no control covered it.
  QImage WindowBehindControls() {
    QImage window(F().Widget()->size(), QImage::Format_RGB32);
    F().Widget()->render(&window, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return window;
  }
  QColor ShownBehindControls(const QPoint& p) { return WindowBehindControls().pixelColor(p); }
  static QPointF Twips(const QPoint& pixels) { return QPointF(pixels) * forms::TwipsPerPixel; }
  forms::Label& Layout(int k) {
    forms::Label* items[] = {&F().Label7, &F().Label8, &F().Label9, &F().Label10};
    return *items[k - 1];
  }
  forms::Colour Highlight() { return static_cast<forms::Colour>(F().dialog.SupMenuHighlightColor.AsLong()); }
  // Chooses the picture by a click on layout k's item.
  void Choose(int k, const QString& path) {
    Files().Answer(path);
    input->Click(Layout(k));
  }
};

TEST_F(Background, EachLayoutPaintsTheChosenPicture) {
  struct Case {
    int layout;
    // Pixels of the window that show red, that show blue, that show the
    // plain window colour; a negative coordinate counts from the centred
    // picture's left (x) or top (y) edge.
    std::vector<QPoint> red, blue, plain;
    // Whether the window's surface is read too (reading it makes it); the
    // user only sees the window.
    bool readSurface = true;
  };
  const int w = F().Image().width(), h = F().Image().height();
  const int cx = static_cast<int>(((F().Width() - 600) / 2) / forms::TwipsPerPixel);
  const int cy = static_cast<int>(((F().Height() - 300) / 2) / forms::TwipsPerPixel);
  const Case cases[] = {
      {1, {{w / 4, h / 2}, {5, 5}}, {{3 * w / 4, h / 2}, {w - 5, h - 5}}, {}},
      // Tiles of 40 x 20 pixels from the top-left corner.
      {2, {{5, 5}, {45, 5}, {5, 25}, {85, 45}}, {{25, 5}, {65, 25}, {105, 45}}, {}},
      {3, {{cx + 5, cy + 10}}, {{cx + 35, cy + 10}}, {{cx - 5, cy + 10}, {cx + 45, cy + 10}, {5, 5}, {w - 5, h - 5}}},
      // Straight from one layout to another: nothing of the one before stays.
      {1, {{w / 4, h / 2}, {5, 5}}, {{3 * w / 4, h / 2}, {w - 5, h - 5}}, {}, false},
      {3,
       {{cx + 5, cy + 10}},
       {{cx + 35, cy + 10}},
       {{cx - 5, cy + 10}, {cx + 45, cy + 10}, {5, 5}, {w - 5, h - 5}},
       false},
  };
  const QString picture = TwoColourPicture(QStringLiteral("two.bmp"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    if (Files().requests.empty())
      Choose(1, picture);
    else
      input->Click(Layout(c.layout));  // a picture is loaded: no dialog
    EXPECT_EQ(Files().requests.size(), 1);
    // What the window shows, then what its surface holds.
    const QImage shown = WindowBehindControls();
    for (const auto& [points, colour] : {std::pair{c.red, Red}, std::pair{c.blue, Blue}, std::pair{c.plain, Plain()}})
      for (const QPoint& p : points) EXPECT_EQ(shown.pixelColor(p), colour) << p.x() << "," << p.y();
    if (c.readSurface) {
      for (const QPoint& p : c.red) EXPECT_EQ(At(p.x(), p.y()), Red) << p.x() << "," << p.y();
      for (const QPoint& p : c.blue) EXPECT_EQ(At(p.x(), p.y()), Blue) << p.x() << "," << p.y();
      for (const QPoint& p : c.plain) EXPECT_EQ(At(p.x(), p.y()), Plain()) << p.x() << "," << p.y();
    }
    EXPECT_EQ(A().BackgroundMode, c.layout);
    EXPECT_EQ(A().BackgroundModeChoice, c.layout);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Layout(k).ForeColor() == Highlight(), k == c.layout) << k;
  }
  EXPECT_EQ(Files().requests.front().filters.front().description, QStringLiteral("Графические файлы"));
}

// A double click asks for a new file even while a picture is loaded.
TEST_F(Background, ADoubleClickAsksForANewPicture) {
  Choose(1, TwoColourPicture(QStringLiteral("two.bmp")));
  QImage swapped(40, 20, QImage::Format_RGB32);
  swapped.fill(Red);
  QPainter(&swapped).fillRect(0, 0, 20, 20, Blue);
  const QString path = support::TestFolder() + QStringLiteral("/swapped.bmp");
  ASSERT_TRUE(swapped.save(path, "BMP"));
  Files().Answer(path);
  input->DoubleClick(F().Label7);
  EXPECT_EQ(Files().requests.size(), 2);
  EXPECT_EQ(At(5, 5), Blue);
  EXPECT_EQ(At(F().Image().width() - 5, 5), Red);
}

// A double click on "Установить вручную" with a picture loaded: the first
// press starts the placing, which hides the item, so the second press never
// reaches it and no file is asked for. A click on the picture ends the
// placing, and the dialog's section header answers again.
TEST_F(Background, ADoubleClickOnPlacingByHandStartsThePlacingAndAsksForNothing) {
  Form1& f = F();
  Choose(1, TwoColourPicture(QStringLiteral("two.bmp")));
  ASSERT_EQ(Files().requests.size(), 1);
  input->DoubleClick(f.Label10);
  EXPECT_EQ(Files().requests.size(), 1);
  ASSERT_EQ(AppearanceProbe::ManualPlacementState(A()), 1);
  ASSERT_TRUE(f.Picture9.Visible());
  EXPECT_FALSE(f.Picture6.Visible());
  input->Click(f.Picture9);
  EXPECT_EQ(AppearanceProbe::ManualPlacementState(A()), 0);
  EXPECT_FALSE(f.Picture9.Visible());
  EXPECT_TRUE(f.Picture1.Visible());
  ASSERT_TRUE(support::DialogOpen(f));
  EXPECT_TRUE(support::HeaderAnswers(*input, f, 1)) << "section 1's header did not answer";
}

// The dialog offers the kinds of picture the window shows, and no kind it
// refuses: a picture of each offered kind that can be written here is
// chosen through it and shown stretched over the window.
TEST_F(Background, TheDialogOffersEveryKindOfPictureTheWindowShowsAndNoOther) {
  const struct {
    const char* pattern;
    const char* writer;
  } kinds[] = {{"*.bmp", "BMP"}, {"*.dib", "BMP"}, {"*.jpg", "JPG"}, {"*.png", "PNG"}, {"*.ico", "ICO"}};
  const QList<QByteArray> readable = QImageReader::supportedImageFormats();
  auto close = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.pattern);
    const QString name = QStringLiteral("two") + QString::fromLatin1(kind.pattern).mid(1);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Blue);
    QPainter(&image).fillRect(0, 0, 20, 20, Red);
    const QString path = support::TestFolder() + QLatin1Char('/') + name;
    ASSERT_TRUE(image.save(path, kind.writer));
    Files().Answer(path);
    if (Files().requests.empty())
      input->Click(Layout(1));
    else
      input->DoubleClick(Layout(1));
    ASSERT_FALSE(Files().requests.empty());
    const QStringList offered = Files().requests.back().filters.front().patterns.split(QLatin1Char(';'));
    EXPECT_TRUE(offered.contains(QString::fromLatin1(kind.pattern)));
    const QImage shown = WindowBehindControls();
    EXPECT_TRUE(close(shown.pixelColor(shown.width() / 4, shown.height() / 2), Red));
    EXPECT_TRUE(close(shown.pixelColor(3 * shown.width() / 4, shown.height() / 2), Blue));
  }
  // Every kind offered is one the pictures are read as (a .dib is a bitmap),
  // in the order the dialog has always listed them.
  const QStringList offered = Files().requests.back().filters.front().patterns.split(QLatin1Char(';'));
  for (const QString& pattern : offered) {
    const QByteArray format = pattern == QStringLiteral("*.dib") ? QByteArray("bmp") : pattern.mid(2).toLatin1();
    EXPECT_TRUE(readable.contains(format)) << pattern.toStdString();
  }
  EXPECT_EQ(offered.indexOf(QStringLiteral("*.bmp")), 0);
  EXPECT_LT(offered.indexOf(QStringLiteral("*.gif")), offered.indexOf(QStringLiteral("*.ico")));
  EXPECT_LT(offered.indexOf(QStringLiteral("*.ico")), offered.indexOf(QStringLiteral("*.cur")));
}

// Right after start: Cancel keeps the wallpaper and only marks the layout;
// placing by hand with nothing loaded hides nothing.
TEST_F(Background, CancelKeepsTheWallpaperAndMarksTheLayout) {
  const QImage wallpaper = F().Image();
  for (int k : {3, 4}) {
    Files().Cancel();
    input->Click(Layout(k));
    EXPECT_EQ(F().Image(), wallpaper);
    EXPECT_EQ(A().BackgroundMode, k);
    EXPECT_EQ(A().BackgroundModeChoice, k);
    EXPECT_EQ(Layout(k).ForeColor(), Highlight());
    EXPECT_FALSE(AppearanceProbe::BackgroundPictureLoaded(A()));
    EXPECT_TRUE(F().Picture1.Visible());
    EXPECT_FALSE(F().Picture9.Visible());
  }
}

// Placed by hand: the interface stands aside, the picture is dragged with
// the mouse and lands where it is let go, on the window or on itself.
TEST_F(Background, APictureIsPlacedByHandWithADrag) {
  struct Case {
    const char* where;
    QPoint shift;  // pixels the pointer moves
    const char* logged;
  };
  const Case cases[] = {{"on the window", {-200, -150}, "FORM\t\tDRAG_DROP"},
                        {"on the picture itself", {7, 4}, "PICTURE9\tDRAG_DROP"}};
  Files().Answer(TwoColourPicture(QStringLiteral("two.bmp")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Form1& f = F();
    input->Click(f.Label10);
    ASSERT_TRUE(f.Picture9.Visible());
    EXPECT_EQ(AppearanceProbe::ManualPlacementState(A()), 1);
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_FALSE(f.Picture6.Visible());
    EXPECT_DOUBLE_EQ(f.Picture9.Left(), (f.Width() - f.Picture9.Width()) / 2);

    const QPointF grab(150, 90);
    input->Move(f.Picture9, grab);
    EXPECT_EQ(AppearanceProbe::PictureGrabX(A()), 150);
    EXPECT_EQ(AppearanceProbe::PictureGrabY(A()), 90);
    const QPoint start = input->WindowPoint(f.Picture9, grab);
    // While it is dragged the picture shows where it lies, each half in its
    // colour; the window shows it where it was let go.
    input->Press(f.Picture9, forms::LeftButton, grab);
    for (int step = 1; step <= 3; ++step) input->Move(f, Twips(start + c.shift * step / 3));
    for (const auto& [x, colour] : {std::pair{5, Red}, std::pair{35, Blue}})
      EXPECT_EQ(Shown(input->WindowPoint(f.Picture9, Twips(QPoint(x, 10)))), colour) << x;
    input->Release(f, forms::LeftButton, Twips(start + c.shift));
    EXPECT_TRUE(LoggedEvents().contains(QString::fromLatin1(c.logged)))
        << LoggedEvents().join(QLatin1Char('|')).toStdString();

    const int left = start.x() + c.shift.x() - 10, top = start.y() + c.shift.y() - 6;
    EXPECT_DOUBLE_EQ(f.Picture9.Left(), left * forms::TwipsPerPixel);
    EXPECT_DOUBLE_EQ(f.Picture9.Top(), top * forms::TwipsPerPixel);
    for (const auto& [x, colour] : {std::pair{left + 5, Red}, std::pair{left + 35, Blue}})
      EXPECT_EQ(ShownBehindControls(QPoint(x, top + 10)), colour) << x;
    EXPECT_EQ(At(left + 5, top + 10), Red);
    EXPECT_EQ(At(left + 35, top + 10), Blue);
    EXPECT_EQ(AppearanceProbe::ManualPlacementState(A()), 0);
    EXPECT_FALSE(f.Picture9.Visible());
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_TRUE(f.Picture6.Visible());
  }
}

// The grab point is kept in 32 bits: a picture grabbed far beyond 32767
// twips from its corner lands where it was let go.
TEST_F(Background, APictureGrabbedFarFromItsCornerLandsWhereItIsLetGo) {
  Form1& f = F();
  Files().Answer(TwoColourPicture(QStringLiteral("wide.bmp"), 6000, 20));
  input->Click(f.Label10);
  ASSERT_TRUE(f.Picture9.Visible());
  const int right = f.Widget()->width() - 10;
  const QPointF grab(right * forms::TwipsPerPixel - f.Picture9.Left(), 150);
  const QPoint start = input->WindowPoint(f.Picture9, grab);
  input->Move(f.Picture9, grab);
  const qint32 grabX = AppearanceProbe::PictureGrabX(A());
  ASSERT_GT(grabX, 32767);
  input->DragAlong(f.Picture9, grab, {start + QPoint(-5, 0), start + QPoint(-30, 200)});
  EXPECT_DOUBLE_EQ(f.Picture9.Left(), (start.x() - 30) * forms::TwipsPerPixel - grabX);
  // The blue right half reaches the drop point.
  EXPECT_EQ(At(start.x() - 40, start.y() + 200), Blue);
  EXPECT_FALSE(f.Picture9.Visible());
}

// The wallpaper built into the program is its picture file, pixel for pixel.
TEST_F(Background, TheBuiltInWallpaperIsItsPictureFile) {
  const QImage file(QStringLiteral(LADOVIR_ASSETS "/wallpaper.png"));
  ASSERT_FALSE(file.isNull());
  EXPECT_EQ(F().Picture39.Picture().Image(), file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(Background, TheWallpaperIsTakenAwayAndBroughtBack) {
  Form1& f = F();
  const QImage wallpaper = f.Image();
  input->Click(f.Label21);
  EXPECT_TRUE(A().WallpaperRemoved);
  EXPECT_EQ(f.Label21.Caption(), Restore);
  EXPECT_EQ(f.BackColor(), f.Picture29.BackColor());
  EXPECT_EQ(At(5, 5), Plain());
  EXPECT_EQ(At(f.Image().width() - 5, f.Image().height() - 5), Plain());

  // A layout paints the picture again while the item still offers the
  // wallpaper back; the item then paints the wallpaper over it.
  Choose(1, TwoColourPicture(QStringLiteral("two.bmp")));
  EXPECT_EQ(At(5, 5), Red);
  EXPECT_EQ(f.Label21.Caption(), Restore);
  input->Click(f.Label21);
  EXPECT_FALSE(A().WallpaperRemoved);
  EXPECT_EQ(f.Label21.Caption(), Remove);
  EXPECT_EQ(f.Image(), wallpaper);
  EXPECT_TRUE(AppearanceProbe::BackgroundPictureLoaded(A()));
}

// A file that holds no picture we can show, or an entry that is no file
// at all, is refused as if the user had cancelled: the picture loaded before and the window stay, and a notice
// beside section 1 names the file.
TEST_F(Background, AFileThatIsNoPictureIsRefusedWithANotice) {
  enum class Entry { File, None, Pipe, LinkToZeros };
  struct Case {
    const char* name;
    Entry entry;
    QByteArray bytes;  // of a file
  };
  // A pipe nobody writes to and a link to /dev/zero would hold the window
  // up for good if they were read.
  const Case cases[] = {
      {"письмо.jpg", Entry::File, QByteArray("not a picture at all")},
      {"пусто.bmp", Entry::File, QByteArray("")},
      {"рисунок.wmf", Entry::File, QByteArray::fromHex("d7cdc69a000000000000")},
      {"пропал.gif", Entry::None, {}},
      {"канал.jpg", Entry::Pipe, {}},
      {"нули.bmp", Entry::LinkToZeros, {}},
  };
  Form1& f = F();
  Choose(1, TwoColourPicture(QStringLiteral("two.bmp")));
  const QImage loaded = f.Picture9.Picture().Image();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    QString path = support::TestFolder() + QLatin1Char('/') + name;
    if (c.entry == Entry::File) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    if (c.entry == Entry::Pipe) path = support::MakePipe(name);
    if (c.entry == Entry::LinkToZeros) path = support::MakeLinkToZeros(name);
    ASSERT_FALSE(path.isEmpty());
    OpenOn(1, 1);
    input->Click(f.Label7);
    const QImage before = f.Image();
    Files().Answer(path);
    input->DoubleClick(f.Label7);
    EXPECT_EQ(f.Picture9.Picture().Image(), loaded);
    EXPECT_TRUE(AppearanceProbe::BackgroundPictureLoaded(A()));
    EXPECT_EQ(f.Image(), before);
    EXPECT_EQ(A().BackgroundMode, 1);
    EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Не удалось открыть рисунок"));
    EXPECT_EQ(f.Label27.ToolTipText(), QString::fromUtf8(c.name));
    EXPECT_EQ(f.panel.CurrentSectionHeader, f.panel.Sections(1).header);
  }
}

// At start nothing is loaded: a refused file leaves the wallpaper and asks
// again next time.
TEST_F(Background, ARefusedFirstPictureLeavesTheWallpaper) {
  Form1& f = F();
  const QImage wallpaper = f.Image();
  const QString path = support::TestFolder() + QStringLiteral("/не рисунок.jpg");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("text");
  file.close();
  Files().Answer(path);
  input->Click(f.Label9);
  EXPECT_FALSE(AppearanceProbe::BackgroundPictureLoaded(A()));
  EXPECT_EQ(f.Image(), wallpaper);
  EXPECT_EQ(f.Label27.ToolTipText(), QStringLiteral("не рисунок.jpg"));
  OpenOn(1, 1);
  Choose(3, TwoColourPicture(QStringLiteral("two.bmp")));
  EXPECT_EQ(Files().requests.size(), 2);
  EXPECT_TRUE(AppearanceProbe::BackgroundPictureLoaded(A()));
}

// A picture whose steps round to no twips at all is not tiled (the tiling
// would never end).
TEST_F(Background, ADegeneratePictureIsNotTiled) {
  Form1& f = F();
  forms::PictureBox& box = f.Picture10;
  box.SetPicture(forms::Picture());
  box.SetWidth(0.4);
  box.SetHeight(0.4);
  ASSERT_LT(box.ScaleWidth(), 0.5);
  AppearanceProbe::SetFormBackground(A(), f, box, 0);
  EXPECT_EQ(At(5, 5), Plain());
}

// The slide on display becomes the background in the layout in force, and
// the wallpaper too; before any slide is loaded nothing is lost.
TEST_F(Background, TheSlideBecomesTheBackgroundOnlyWhenOneIsLoaded) {
  Form1& f = F();
  Choose(2, TwoColourPicture(QStringLiteral("two.bmp")));
  input->Click(f.Label21);
  ASSERT_EQ(f.Label21.Caption(), Restore);
  const QImage wallpaper = f.Picture39.Picture().Image();
  const QImage picture = f.Picture9.Picture().Image();
  const QImage shown = f.Image();

  AppearanceProbe::SetPicture(A());
  EXPECT_EQ(f.Picture9.Picture().Image(), picture);
  EXPECT_EQ(f.Picture39.Picture().Image(), wallpaper);
  EXPECT_EQ(f.Image(), shown);
  EXPECT_EQ(f.Label21.Caption(), Restore);

  QImage slide(20, 10, QImage::Format_RGB32);
  slide.fill(Blue);
  f.Picture27.SetPicture(forms::Picture(slide.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
  AppearanceProbe::SetPicture(A());
  EXPECT_EQ(At(5, 5), Blue);
  EXPECT_EQ(f.Label21.Caption(), Remove);
  EXPECT_FALSE(A().WallpaperRemoved);
  // Taken away and brought back: the slide comes back stretched.
  input->Click(f.Label21);
  input->Click(f.Label21);
  EXPECT_EQ(At(5, 5), Blue);
  EXPECT_EQ(At(f.Image().width() - 5, f.Image().height() - 5), Blue);
}

}  // namespace
}  // namespace appearancetest
