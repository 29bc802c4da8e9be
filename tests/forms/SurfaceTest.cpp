// Drawing surfaces of picture boxes: kept through hiding and repaints, cleared
// by Cls and by a new BackColor; Print, PaintPicture, alpha blend, rotated
// copies; pictures from files.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTransform>
#include <QWidget>
#include <functional>

#include "FormFixture.h"
#include "TestFolders.h"
#include "forms/Error.h"
#include "storage/PictureLimit.h"

namespace formstest {
namespace {

class Surface : public FormTest {
 protected:
  void SetUp() override {
    box = &form->Add<forms::PictureBox>(QStringLiteral("Picture21"), *form);
    box->Move(0, 0, 600, 600);  // 40 x 40 pixels
    box->SetBackColor(0xFFFFFF);
  }
  QColor Shown(int x, int y) { return box->Widget()->grab().toImage().pixelColor(x, y); }
  forms::PictureBox* box = nullptr;
};

TEST_F(Surface, DrawingSurvivesHidingAndRepaintsButNotANewBackColor) {
  box->Line(0, 0, 300, 300, 0x0000FF, forms::DrawingControl::LineKind::FilledBox);
  Input();
  EXPECT_EQ(Shown(5, 5), QColor(255, 0, 0));
  box->SetVisible(false);
  box->SetVisible(true);
  box->Widget()->repaint();
  EXPECT_EQ(Shown(5, 5), QColor(255, 0, 0));

  box->SetBackColor(0x00FF00);
  EXPECT_EQ(Shown(5, 5), QColor(0, 255, 0));
  EXPECT_EQ(box->Image().pixelColor(5, 5), QColor(0, 255, 0));
}

TEST_F(Surface, APictureClearedOnASmallerBoxStaysCutWhereTheBoxEnded) {
  // A cleared surface keeps what its sizes since the clear left of its
  // picture, whether it was drawn on in between or not: shrunk to 20 x 10
  // pixels and grown back, only that corner of the picture is left.
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  const struct {
    const char* name;
    bool drawnWhileSmall;
  } cases[] = {{"drawn on while small", true}, {"not drawn on until grown", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box->Move(0, 0, 600, 600);
    box->SetPicture(forms::Picture(red));
    box->Move(0, 0, 300, 150);
    if (c.drawnWhileSmall) box->Line(0, 0, 15, 15, 0xFFFFFF);
    box->Move(0, 0, 600, 600);
    box->Move(0, 0, 450, 600);  // shrinking again where it was larger
    box->Move(0, 0, 600, 600);
    const QImage surface = box->Image();
    EXPECT_EQ(surface.pixelColor(15, 5), QColor(255, 0, 0));
    EXPECT_EQ(surface.pixelColor(25, 5), QColor(255, 255, 255));
    EXPECT_EQ(surface.pixelColor(15, 15), QColor(255, 255, 255));
    Input();
    EXPECT_EQ(Shown(15, 5), QColor(255, 0, 0));
    EXPECT_EQ(Shown(35, 35), QColor(255, 255, 255));
  }
  // A surface shrunk to nothing starts afresh, with all of its picture.
  box->Move(0, 0, 600, 600);
  box->SetPicture(forms::Picture(red));
  box->Move(0, 0, 0, 0);
  box->Move(0, 0, 600, 600);
  EXPECT_EQ(box->Image().pixelColor(35, 35), QColor(255, 0, 0));
}

// A box that holds only its colour, its picture and one picture painted on
// it at its own size is shown straight from those pictures, pixel for pixel
// as the surface it stands for, and keeps no image of its own until it is
// read; a picture painted stretched or shrunk is drawn on the surface at once.
TEST_F(Surface, NothingDrawnIsShownFromThePicturesWithoutASecondCopy) {
  QImage gradient(30, 30, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) gradient.setPixelColor(x, y, QColor(x * 8, y * 8, 255 - x * 6));
  const forms::Picture picture(gradient);
  const struct {
    const char* name;
    int border;
    std::function<void()> paint;
    bool drawnAtOnce;
  } cases[] = {
      {"its picture", 0, [&] { box->SetPicture(picture); }, false},
      {"a picture at its own size, in a border", 1, [&] { box->PaintPicture(gradient, 150, 75); }, false},
      {"its picture and one at its own size, cut where the box ended", 1,
       [&] {
         box->SetPicture(picture);
         box->PaintPicture(gradient, 45, 60);
         box->Move(0, 0, 300, 225);
         box->Move(0, 0, 600, 600);
       },
       false},
      {"a picture stretched", 0, [&] { box->PaintPicture(gradient, 0, 0, 600, 450); }, true},
      {"a picture shrunk", 0, [&] { box->PaintPicture(gradient, 0, 0, 90, 90); }, true},
  };
  Input();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box->SetBorderStyle(c.border);
    box->SetPicture(forms::Picture());
    box->Move(0, 0, 600, 600);
    c.paint();
    box->Widget()->repaint();
    const QImage shown = box->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(box->HoldsSurfaceImage(), c.drawnAtOnce);
    const QImage made = box->Image();
    EXPECT_TRUE(box->HoldsSurfaceImage());
    const int border = box->ChildOriginPixels();
    EXPECT_EQ(shown.copy(border, border, made.width(), made.height()), made.convertToFormat(QImage::Format_RGB32));
    // Drawn on afterwards, it keeps what it showed.
    box->Line(0, 0, 15, 15, 0x000000);
    EXPECT_EQ(box->Image().pixelColor(30, 30), made.pixelColor(30, 30));
  }
  // Cleared before it was made, it shows its colour alone.
  box->SetBorderStyle(0);
  box->Cls();
  box->PaintPicture(gradient, 0, 0);
  box->Cls();
  box->Widget()->repaint();
  EXPECT_EQ(box->Widget()->grab().toImage().pixelColor(20, 20), QColor(255, 255, 255));
  EXPECT_EQ(box->Image().pixelColor(20, 20), QColor(255, 255, 255));
}

// A rectangle's border lies on its outermost pixels, as wide as the border on
// every side alike, and leaves everything inside it as it was: a frame given
// a label's rectangle covers no more of the label than its edge.
TEST_F(Surface, ARectanglesBorderLiesOnItsOutermostPixels) {
  forms::Shape& shape = form->Add<forms::Shape>(QStringLiteral("Shape1"), *box);
  shape.Move(150, 150, 300, 240);  // 20 x 16 pixels at (10, 10)
  shape.SetBorderColor(0x0000FF);
  for (const int width : {1, 2, 3}) {
    SCOPED_TRACE(width);
    shape.SetBorderWidth(width);
    const QImage shown = box->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 8; y < 28; ++y)
      for (int x = 8; x < 32; ++x) {
        const bool inShape = x >= 10 && x < 30 && y >= 10 && y < 26;
        const bool onBorder = inShape && (x < 10 + width || x >= 30 - width || y < 10 + width || y >= 26 - width);
        const QColor expected = onBorder ? QColor(255, 0, 0) : QColor(255, 255, 255);
        if (shown.pixelColor(x, y) != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// A frame over a text label shows the same pixels whatever its look and
// size, however the frame is clipped to what it inks: pixel for pixel the
// scene with the frame's widget unclipped.
TEST_F(Surface, AFrameOverALabelShowsTheLabelWithItsBorderDrawnOver) {
  forms::Label& label = form->Add<forms::Label>(QStringLiteral("Label19"), *form);
  forms::Shape& frame = form->Add<forms::Shape>(QStringLiteral("Shape1"), *form);
  label.SetBackColor(0xE0FFFF);
  label.SetForeColor(0x000000);
  label.SetCaption(QStringLiteral("Мальчик долго читал книгу, и вечер тянулся медленно. За окном шёл снег."));
  frame.SetBorderColor(0x0000FF);
  struct Look {
    const char* name;
    std::function<void()> set;
  };
  const Look looks[] = {
      {"a thin border", [&] { frame.SetBorderWidth(1); }},
      {"a wide border", [&] { frame.SetBorderWidth(5); }},
      {"a border wider than half the frame", [&] { frame.SetBorderWidth(40); }},
      {"a frame grown with its label",
       [&] {
         frame.SetBorderWidth(3);
         label.Move(300, 450, 2400, 1050);
         frame.Move(300, 450, 2400, 1050);
       }},
      {"a frame shrunk inside its label", [&] { frame.Move(600, 600, 900, 600); }},
      {"no border", [&] { frame.SetBorderStyle(0); }},
      {"a border again", [&] { frame.SetBorderStyle(1); }},
      {"an oval", [&] { frame.SetFigure(forms::ShapeKind::Oval); }},
      {"a rectangle filled",
       [&] {
         frame.SetFigure(forms::ShapeKind::Rectangle);
         frame.SetFillColor(0x00FF00);
         frame.SetFillStyle(forms::FillSolid);
       }},
      {"a rectangle hollow again", [&] { frame.SetFillStyle(forms::FillTransparent); }},
  };
  label.Move(150, 150, 3000, 1500);
  frame.Move(150, 150, 3000, 1500);
  Input();
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    look.set();
    // Beneath the frame the label changes; the frame itself does not.
    label.SetCaption(label.Caption() + QStringLiteral(" ещё"));
    QWidget* window = form->Widget();
    const QRect area = label.Widget()->geometry().united(frame.Widget()->geometry());
    const QImage shown = window->grab(area).toImage();
    // The same scene with the frame unclipped.
    const QRegion clip = frame.Widget()->mask();
    frame.Widget()->clearMask();
    const QImage unclipped = window->grab(area).toImage();
    if (!clip.isEmpty()) frame.Widget()->setMask(clip);
    ASSERT_EQ(shown.size(), unclipped.size());
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) wrong += shown.pixel(x, y) != unclipped.pixel(x, y);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Surface, ClsClearsAndPrintAdvancesByLines) {
  forms::Font font;
  font.Size = 11.25;
  box->SetFont(font);
  box->SetCurrentX(120);
  box->SetCurrentY(30);
  box->Print(QStringLiteral("Сообщение"));
  EXPECT_EQ(box->CurrentX(), 0);
  EXPECT_EQ(box->CurrentY(), 300);
  box->Print(QStringLiteral("две\r\nстроки"));
  EXPECT_EQ(box->CurrentY(), 840);
  EXPECT_EQ(box->TextHeight(QStringLiteral("x")), 270);
  EXPECT_GT(box->TextWidth(QStringLiteral("Сообщение")), box->TextWidth(QStringLiteral("Сооб")));

  box->Cls();
  EXPECT_EQ(box->CurrentX(), 0);
  EXPECT_EQ(box->CurrentY(), 0);
  EXPECT_EQ(box->Image().pixelColor(20, 10), QColor(255, 255, 255));
}

TEST_F(Surface, PrintDrawsInTheForeColorAtTheCurrentPlace) {
  box->SetForeColor(0x000000);
  forms::Font font;
  font.Size = 11.25;
  font.Bold = true;
  box->SetFont(font);
  box->SetCurrentX(300);  // 20 pixels in
  box->Print(QStringLiteral("Ж"));
  const QImage image = box->Image();
  int leftmostInk = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) leftmostInk = std::min(leftmostInk, x);
  EXPECT_GE(leftmostInk, 20);
  EXPECT_LT(leftmostInk, 24);
}

TEST_F(Surface, PaintPictureStretchesOrKeepsTheSize) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixelColor(0, 0, Qt::red);
  picture.setPixelColor(1, 0, Qt::green);
  picture.setPixelColor(0, 1, Qt::blue);
  picture.setPixelColor(1, 1, Qt::black);
  box->PaintPicture(picture, 0, 0, 600, 600);  // stretched over the 40 x 40 box
  EXPECT_EQ(box->Image().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(box->Image().pixelColor(35, 5), QColor(Qt::green));
  EXPECT_EQ(box->Image().pixelColor(5, 35), QColor(Qt::blue));

  box->Cls();
  box->PaintPicture(picture, 150, 150);  // at its own size, 10 pixels in
  EXPECT_EQ(box->Image().pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(box->Image().pixelColor(11, 11), QColor(Qt::black));
  EXPECT_EQ(box->Image().pixelColor(12, 12), QColor(Qt::white));
}

TEST_F(Surface, AlphaBlendLaysOneSurfaceOverAnotherWithConstantOpacity) {
  auto& black = form->Add<forms::PictureBox>(QStringLiteral("Picture22"), *form);
  black.Move(0, 0, 150, 150);
  black.SetBackColor(0x000000);
  black.Cls();
  const QRect all(0, 0, 40, 40);
  forms::AlphaBlend(*box, all, black, QRect(0, 0, 10, 10), 255 - 64);
  const int grey = box->Image().pixelColor(20, 20).red();
  EXPECT_NEAR(grey, 64, 2);
  forms::AlphaBlend(*box, all, black, QRect(0, 0, 10, 10), 0);
  EXPECT_NEAR(box->Image().pixelColor(20, 20).red(), grey, 1);
}

TEST_F(Surface, BitBltThroughAWorldTransformTurnsTheCopy) {
  auto& canvas = form->Add<forms::PictureBox>(QStringLiteral("Picture28"), *form);
  canvas.SetScaleMode(forms::ScalePixels);
  canvas.Move(0, 0, 300, 300);  // 20 x 20
  canvas.SetBackColor(0xFFFFFF);
  canvas.Line(0, 0, 5, 5, 0x0000FF, forms::DrawingControl::LineKind::FilledBox);  // red, top left

  // Half a turn about the centre of the 40 x 40 box.
  const double a = -3.14159265358979;
  box->SetWorldTransform(QTransform(std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 20, 20));
  box->BitBlt(-10, -10, 20, 20, canvas, 0, 0);
  EXPECT_EQ(box->Image().pixelColor(28, 28), QColor(Qt::red));  // now bottom right
  EXPECT_EQ(box->Image().pixelColor(12, 12), QColor(Qt::white));
}

TEST_F(Surface, TagAndAutoSizeToTheLoadedPicture) {
  box->SetTag(QStringLiteral(">"));
  EXPECT_EQ(box->Tag(), QStringLiteral(">"));

  const QString path = support::TestFolder() + QStringLiteral("/wall.bmp");
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  ASSERT_TRUE(image.save(path, "BMP"));
  box->SetAutoSize(true);
  box->SetPicture(forms::LoadPicture(path));
  EXPECT_EQ(box->Width(), 64 * 15);
  EXPECT_EQ(box->Height(), 32 * 15);
  EXPECT_EQ(box->ScaleWidth(), 64 * 15);
  EXPECT_EQ(box->Image().pixelColor(63, 31), QColor(Qt::yellow));
}

// Writes a picture file in a given format; "cur" is an icon file marked as a
// pointer, "garbage" is not a picture at all.
QString WritePicture(const QString& name, const char* kind) {
  const QString path = support::TestFolder() + QLatin1Char('/') + name;
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QByteArray k(kind);
  if (k == "garbage") {
    bytes = "this is no picture at all";
  } else {
    QImageWriter writer(&buffer, k == "cur" || k == "ico" ? "ico" : k);
    writer.write(image);
    if (k == "cur") bytes[2] = 2;  // the icon directory's type: pointer
  }
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

struct LoadCase {
  const char* name;
  const char* file;
  const char* kind;
  int error;  // 0: loads
};
// A failing case names its row.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.file << " as " << c.kind; }

class LoadTable : public FormTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTable, LoadPictureReadsOrReportsTheError) {
  const LoadCase& c = GetParam();
  const QString path = QByteArray(c.kind) == "missing" ? support::TestFolder() + QStringLiteral("/nothing.bmp")
                                                       : WritePicture(QString::fromLatin1(c.file), c.kind);
  try {
    const forms::Picture picture = forms::LoadPicture(path);
    EXPECT_EQ(c.error, 0) << c.file;
    EXPECT_EQ(picture.Width(), 16 * 15) << c.file;
  } catch (const forms::Error& e) {
    EXPECT_EQ(e.Number(), c.error) << c.file;
  }
}

TEST_P(LoadTable, APreloadedPictureLoadsAsItWouldHave) {
  const LoadCase& c = GetParam();
  const QString path = QByteArray(c.kind) == "missing" ? support::TestFolder() + QStringLiteral("/nothing.bmp")
                                                       : WritePicture(QString::fromLatin1(c.file), c.kind);
  auto load = [&](bool preload) -> std::pair<QImage, int> {
    if (preload) forms::PreloadPicture(path);
    try {
      return {forms::LoadPicture(path).Image(), 0};
    } catch (const forms::Error& e) {
      return {QImage(), e.Number()};
    }
  };
  const auto [image, error] = load(true);
  EXPECT_EQ(error, c.error) << c.file;
  const auto [plain, plainError] = load(false);
  EXPECT_EQ(image, plain) << c.file;
  EXPECT_EQ(error, plainError) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTable,
                         testing::Values(LoadCase{"Bmp", "a.bmp", "bmp", 0}, LoadCase{"DibIsBmp", "a.dib", "bmp", 0},
                                         LoadCase{"Jpg", "a.jpg", "jpg", 0},
                                         LoadCase{"GifHoldingPng", "a.gif", "png", 0},
                                         LoadCase{"Ico", "a.ico", "ico", 0}, LoadCase{"Cur", "a.cur", "cur", 0},
                                         LoadCase{"GarbageWmf", "a.wmf", "garbage", forms::ErrInvalidPicture},
                                         LoadCase{"GarbageJpg", "a.jpg", "garbage", forms::ErrInvalidPicture},
                                         LoadCase{"Missing", "missing", "missing", forms::ErrFileNotFound}),
                         [](const auto& row) { return std::string(row.param.name); });

// What is no regular file is refused at once, read at once or preloaded:
// a pipe nobody writes to, a device, a link to a device, a folder. A file
// larger than the largest picture is refused unread, even when a picture
// stands at its start. (The files as large as the bound are sparse: their
// holes take no room.)
TEST_F(FormTest, LoadPictureRefusesWhatIsNoRegularFileOrTooLargeWithoutWaiting) {
  const QString small = WritePicture(QStringLiteral("small.png"), "png");
  const auto padded = [&](const QString& name, qint64 size) {
    const QString path = support::TestFolder() + QLatin1Char('/') + name;
    return QFile::copy(small, path) && QFile::resize(path, size) ? path : QString();
  };
  const QString folder = support::TestFolder() + QStringLiteral("/folder.jpg");
  ASSERT_TRUE(QDir().mkdir(folder));
  const struct {
    const char* what;
    QString path;
    int error;  // 0: loads
  } cases[] = {
      {"a picture as large as the bound", padded(QStringLiteral("under.png"), storage::LargestPicture), 0},
      {"a pipe", support::MakePipe(QStringLiteral("pipe.jpg")), storage::ErrPathFileAccess},
      {"a device", QStringLiteral("/dev/zero"), storage::ErrPathFileAccess},
      {"a link to a device", support::MakeLinkToZeros(QStringLiteral("zero.bmp")), storage::ErrPathFileAccess},
      {"a folder", folder, storage::ErrPathFileAccess},
      {"a picture past the bound", padded(QStringLiteral("over.png"), storage::LargestPicture + 1),
       forms::ErrInvalidPicture},
  };
  for (const auto& c : cases) {
    for (const bool preload : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (preload ? ", preloaded" : ""));
      ASSERT_FALSE(c.path.isEmpty());
      if (preload) forms::PreloadPicture(c.path);
      try {
        EXPECT_EQ(forms::LoadPicture(c.path).Width(), 16 * 15);
        EXPECT_EQ(c.error, 0);
      } catch (const forms::Error& e) {
        EXPECT_EQ(e.Number(), c.error);
      }
    }
  }
}

// Bare pixels (the built-in wallpaper's form): the picture they hold, or the
// error of a file that is missing or holds too few or too many of them.
TEST_F(FormTest, LoadPixelsReadsThePixelsOrReportsTheError) {
  QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixelColor(x, y, QColor(x * 100, y * 200, 50));
  QByteArray whole;
  const quint32 size[2] = {3, 2};
  whole.append(reinterpret_cast<const char*>(size), sizeof size);
  whole.append(reinterpret_cast<const char*>(image.constBits()), 3 * 2 * 4);
  const struct {
    const char* name;
    QByteArray bytes;
    int error;
  } cases[] = {{"whole", whole, 0},
               {"a pixel short", whole.left(whole.size() - 4), forms::ErrInvalidPicture},
               {"a pixel over", whole + QByteArray(4, '\0'), forms::ErrInvalidPicture},
               {"no size", QByteArray(), forms::ErrInvalidPicture},
               {"missing", {}, forms::ErrFileNotFound}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = support::TestFolder() + QStringLiteral("/%1.pixels").arg(QString::fromLatin1(c.name));
    if (c.error != forms::ErrFileNotFound) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    try {
      const forms::Picture picture = forms::LoadPixels(path);
      EXPECT_EQ(c.error, 0);
      EXPECT_EQ(picture.Image(), image);
      EXPECT_EQ(picture.Width(), 3 * 15);
    } catch (const forms::Error& e) {
      EXPECT_EQ(e.Number(), c.error);
    }
  }
}

// Pixels read from a file are the picture's own: giving back the memory of
// pixels read in place leaves them as they are.
TEST_F(FormTest, PixelsReadFromAFileAreKeptWhenPixelsAreGivenBack) {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(10, 120, 230));
  const QString path = support::TestFolder() + QStringLiteral("/large.pixels");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const quint32 size[2] = {256, 256};
  file.write(reinterpret_cast<const char*>(size), sizeof size);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  file.close();
  const forms::Picture picture = forms::LoadPixels(path);
  EXPECT_FALSE(picture.ReadInPlace());
  forms::ReleasePixels(picture);
  EXPECT_EQ(picture.Image(), image);
}

TEST_F(FormTest, AnEmptyPathGivesTheEmptyPicture) { EXPECT_TRUE(forms::LoadPicture(QString()).IsEmpty()); }

}  // namespace
}  // namespace formstest
