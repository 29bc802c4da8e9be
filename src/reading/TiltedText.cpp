// Tilted text: the window's text is laid out in the hidden canvas Picture28
// as the flat window shows it (wrapped at its width, each line centred) and
// copied, turned by the tilt angle about its centre, into the square window
// Picture29. The angle is the mode's constant one or a new random one per
// window. Also the items of the tilt group of page 3.1, and how page 3.1
// and section 3's inset show or hide that group.

#include <QFontMetrics>
#include <QTransform>
#include <cmath>

#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "forms/TextLayout.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace reading {

namespace {

constexpr double Pi = 3.14159265358979;
const QString ConstantAngleItem = QStringLiteral("Постоянный угол наклона");
const QString RandomAngleItem = QStringLiteral("Случайный угол наклона");
const QString TiltOff = QStringLiteral("Текст без наклона");
const QString TiltOn = QStringLiteral("Текст с наклоном");
const QString AngleRow = QStringLiteral("Угол наклона - ");
// The page body of page 3.1 with and without the tilt group.
constexpr double BodyWithGroup = 5875;
constexpr double BodyWithoutGroup = 4795;
// The dialog is this much higher than its page body.
constexpr double DialogAboveBody = 1200;

}  // namespace

double TiltRadiansOf(int degrees) { return degrees * Pi / 180; }

XForm TiltTransform(double radians, double innerWidth, double innerHeight) {
  XForm t;
  t.eM11 = static_cast<float>(std::cos(-radians));
  t.eM12 = static_cast<float>(std::sin(-radians));
  t.eM21 = static_cast<float>(-std::sin(-radians));
  t.eM22 = static_cast<float>(std::cos(-radians));
  t.eDx = static_cast<float>(innerWidth / 2);
  t.eDy = static_cast<float>(innerHeight / 2);
  return t;
}

int Reading::NextRandomAngle() {
  int angle = static_cast<int>(NextRandom() * 360);
  return angle == 0 ? 360 : angle;
}

void Reading::RotateText() {
  forms::PictureBox& canvas = form.Picture28;
  forms::PictureBox& window = form.Picture29;
  const QString& text = form.Label19.Caption();
  // The canvas holds every line of the text, and the window the canvas
  // turned by the angle.
  canvas.SetHeight(CanvasHeightFor(text));
  int angle = TiltAngle;
  if (!ConstantTiltAngle) {
    LastRandomAngle = NextRandomAngle();
    angle = LastRandomAngle;
  }
  SizeTiltedWindow(angle);
  canvas.Cls();
  window.Cls();
  // The flat window's layout, in the canvas's own font.
  const QFontMetrics metrics(forms::ToQFont(canvas.Font()));
  const double canvasWidth = canvas.ScaleWidth();
  for (const QString& line : forms::WrapLines(text, metrics, static_cast<int>(std::lround(canvasWidth)))) {
    canvas.SetCurrentX(std::max(0.0, (canvasWidth - canvas.TextWidth(line)) / 2));
    canvas.Print(line);
  }

  // The turn is made from the angle as kept in radians.
  TiltRadians = TiltRadiansOf(angle);
  RotationTransform = TiltTransform(TiltRadians, window.ScaleWidth(), window.ScaleHeight());
  const XForm& t = RotationTransform;
  window.SetWorldTransform(QTransform(t.eM11, t.eM12, t.eM21, t.eM22, t.eDx, t.eDy));
  const int w = static_cast<int>(std::lround(canvas.ScaleWidth()));
  const int h = static_cast<int>(std::lround(canvas.ScaleHeight()));
  window.BitBlt(-w / 2, -h / 2, w, h, canvas, 0, 0);
}

void Reading::ApplyTiltAngle(int value) {
  TiltAngle = value == 0 ? 360 : value;
  if (form.Label32.Caption().startsWith(AngleRow)) form.Label32.SetCaption(AngleRow + QString::number(value));
}

void Reading::ChangeTextCorner() {
  const int v = form.HScroll1.Value();
  TiltAngleByMode[ReadingMode] = v;
  ApplyTiltAngle(v);
  RotateText();
}

void Reading::ChooseTextCorner() { ConstantTiltAngle = ConstantTiltAngleByMode[ReadingMode]; }

void Reading::ChooseDragDropTextCorner() { form.panel.PinnedFrameFlags(3, 1, 1) = PinnedTiltFrameByMode[ReadingMode]; }

void Reading::OpenMenu1307TMN1() {
  ChooseTextCorner();
  const QString& from = ConstantTiltAngle ? ConstantAngleItem : RandomAngleItem;
  const QString& to = ConstantTiltAngle ? RandomAngleItem : ConstantAngleItem;
  ConstantTiltAngle = !ConstantTiltAngle;
  if (PageIsCurrent(1)) form.Label7.SetCaption(to);
  if (form.Label20.Caption().startsWith(from)) form.Label20.SetCaption(to);
  ConstantTiltAngleByMode[ReadingMode] = ConstantTiltAngle;
}

void Reading::ReadingRegimeTextCorner() {
  ChooseTextCorner();
  const QString& shown = ConstantTiltAngle ? ConstantAngleItem : RandomAngleItem;
  const QString& other = ConstantTiltAngle ? RandomAngleItem : ConstantAngleItem;
  if (PageIsCurrent(1)) form.Label7.SetCaption(shown);
  if (form.Label20.Caption() == other) form.Label20.SetCaption(shown);
}

void Reading::OpenMenu1323TMN1() {
  auto setTilt = [this](bool on) {
    TiltedText = on;
    TiltedTextByMode[ReadingMode] = on ? 1 : 0;
  };
  if (PageIsCurrent(1)) {
    if (form.Label23.Caption() == TiltOff) {
      form.Label23.SetCaption(TiltOn);
      setTilt(true);
      // The inset's slots follow below, with the tilt group when it was
      // pinned for this mode.
    } else {
      form.Label23.SetCaption(TiltOff);
      setTilt(false);
      HideShowSupMenuTextCorner();
      RelayoutTiltInset();
      // The mode keeps its pinning for the next time the tilt is on.
      form.panel.PinnedFrameFlags(3, 1, 1) = false;
    }
  }
  if (form.Label32.Caption() == TiltOff) {
    form.Label32.SetCaption(TiltOn);
    setTilt(true);
  } else if (form.Label32.Caption() == TiltOn) {
    form.Label32.SetCaption(TiltOff);
    setTilt(false);
  }
  TextCornerFrameParam();
}

void Reading::HideShowSupMenuTextCorner() {
  insets::Insets& insets = form.insets;
  // An unfolded slot folds: its rows go, and the bullets beside them.
  insets.HideInfMenuItems(3);
  insets.InsetSlotCount = 0;
  const struct {
    int frame;
    forms::Label* slot;
    const char* caption;
  } groups[] = {{2, &form.Label35, "Специальные режимы"}, {3, &form.Label31, "Основные режимы"}};
  for (const auto& group : groups) {
    if (!form.panel.PinnedFrameFlags(3, 1, group.frame)) continue;
    group.slot->SetCaption(QString::fromUtf8(group.caption));
    group.slot->SetVisible(true);
    ++insets.InsetSlotCount;
  }
}

void Reading::TextCornerFrameParam() {
  HideShowSupMenuTextCorner();
  ChooseDragDropTextCorner();
  if (TiltedText && form.panel.PinnedFrameFlags(3, 1, 1)) {
    form.Label36.SetCaption(QStringLiteral("Настройка угла наклона"));
    form.Label36.SetVisible(true);
    ++form.insets.InsetSlotCount;
  } else if (!TiltedText) {
    form.Label36.SetVisible(false);
  }
  RelayoutTiltInset();
  if (form.Picture6.Width() > 120 && PageIsCurrent(1)) ResizeTiltGroup(TiltedText);
  form.Label20.SetCaption(QString());
}

// Section 3's inset laid out closed around the slot labels just shown: the
// labels stacked from its top (an unfolded slot had moved those after it
// below its rows), their remove marks beside them, the inset sized to them
// and the panel below restacked.
void Reading::RelayoutTiltInset() {
  insets::Insets& insets = form.insets;
  insets.RestackSlots(3);
  insets.HideLabelsPositionOf(3);
  insets.ThirdMenuItemsPosition();
}

// The page body grows to take the tilt group or shrinks without it, one
// step every ten passes of the event loop; the dialog keeps to the window's
// bottom margin meanwhile.
void Reading::ResizeTiltGroup(bool grow) {
  forms::PictureBox& body = form.Picture7;
  forms::PictureBox& dialog = form.Picture6;
  const int step = static_cast<int>(5 / std::max(1, form.dialog.DropSpeed));
  form.Frame1.SetVisible(false);
  auto pass = [&](double delta) {
    forms::DoEvents();
    form.AnimationPassCounter += 10;
    if (form.AnimationPassCounter >= 100) {
      body.SetHeight(body.Height() + delta);
      dialog.SetHeight(body.Height() + DialogAboveBody);
      form.AnimationPassCounter = 0;
    }
  };
  if (grow) {
    while (body.Height() < BodyWithGroup) {
      pass(step);
      if (dialog.Top() + dialog.Height() > form.Height() - 120) dialog.SetTop(form.Height() - dialog.Height() - 120);
    }
    body.SetHeight(BodyWithGroup);
    dialog.SetHeight(BodyWithGroup + DialogAboveBody);
    form.Frame1.SetVisible(true);
    form.dialog.SupMenuHeight = static_cast<qint16>(form.Frame1.Top() + form.Frame1.Height() + 1365);
  } else {
    while (body.Height() > BodyWithoutGroup) {
      pass(-step);
      const double besideHeader =
          form.Picture1.Top() + (form.panel.CurrentSectionHeader ? form.panel.CurrentSectionHeader->Top() : 0) - 120;
      if (besideHeader > dialog.Top()) dialog.SetTop(form.Height() - dialog.Height() - 120);
    }
    body.SetHeight(BodyWithoutGroup);
    dialog.SetHeight(BodyWithoutGroup + DialogAboveBody);
    form.dialog.SupMenuHeight = static_cast<qint16>(std::lround(form.Frame2.Top() + form.Frame2.Height() + 1365));
  }
}

}  // namespace reading
