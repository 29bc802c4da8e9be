/*
 * Turns gestures on a control into QTest events sent to the form's window, whose handle the
 * constructor stores after showing and activating the form. Mouse gestures first have WindowPoint
 * turn a control's twips into window pixels, then go through MouseAt, which picks the QTest call.
 * Popup choices go another way: a hook left with PopupMenu acts on the menu's own window once one
 * shows.
 */
#include "UserInput.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "forms/PopupMenu.h"
#include "forms/Twips.h"

namespace support {
namespace {

Qt::MouseButton QtButton(int button) {
  switch (button) {
    case forms::RightButton: return Qt::RightButton;
    case forms::MiddleButton: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

enum Action { MoveAction, PressAction, ReleaseAction, ClickAction, DoubleClickAction };

}  // namespace

UserInput::UserInput(forms::Form& form) : form_(form) {
  if (!form.Visible()) form.Show();
  QWidget* top = form.Widget();
  top->activateWindow();
  exposed_ = QTest::qWaitForWindowExposed(top);
  // The native handle exists only once the widget has been created as a window, so it is read
  // after showing.
  window_ = top->windowHandle();
  QApplication::setActiveWindow(top);
}

QPoint UserInput::WindowPoint(forms::Control& control, std::optional<QPointF> at) const {
  QWidget* widget = control.Widget();
  // A given point is scaled to pixels and then shifted by the control's child origin; the centre
  // comes from the widget's whole size and gets no shift. Rounding comes last: a width of 25
  // pixels has its centre at 12.5, which becomes 13.
  QPointF pixels = at ? QPointF(at->x() / forms::TwipsPerPixel, at->y() / forms::TwipsPerPixel) +
                            QPointF(control.ChildOriginPixels(), control.ChildOriginPixels())
                      : QPointF(widget->width() / 2.0, widget->height() / 2.0);
  if (&control == &form_) return pixels.toPoint();
  // mapTo needs the form's widget to be an ancestor of the control's, so the control has to belong
  // to this form.
  return widget->mapTo(form_.Widget(), pixels.toPoint());
}

void UserInput::MouseAt(int action, QPoint p, int button) {
  const Qt::MouseButton b = QtButton(button);
  switch (action) {
    case MoveAction: QTest::mouseMove(window_, p); break;
    case PressAction: QTest::mousePress(window_, b, {}, p); break;
    case ReleaseAction: QTest::mouseRelease(window_, b, {}, p); break;
    case ClickAction: QTest::mouseClick(window_, b, {}, p); break;
    case DoubleClickAction: QTest::mouseDClick(window_, b, {}, p); break;
  }
}

void UserInput::Move(forms::Control& c, std::optional<QPointF> at) { MouseAt(MoveAction, WindowPoint(c, at), 0); }
void UserInput::Press(forms::Control& c, int button, std::optional<QPointF> at) {
  MouseAt(PressAction, WindowPoint(c, at), button);
}
void UserInput::Release(forms::Control& c, int button, std::optional<QPointF> at) {
  MouseAt(ReleaseAction, WindowPoint(c, at), button);
}
void UserInput::Click(forms::Control& c, int button, std::optional<QPointF> at) {
  MouseAt(ClickAction, WindowPoint(c, at), button);
}
void UserInput::DoubleClick(forms::Control& c, std::optional<QPointF> at) {
  MouseAt(DoubleClickAction, WindowPoint(c, at), forms::LeftButton);
}

void UserInput::DoubleClickInTime(forms::Control& c, std::optional<QPointF> at, QPoint movedBetween) {
  const QPoint first = WindowPoint(c, at), second = first + movedBetween;
  MouseAt(PressAction, first, forms::LeftButton);
  MouseAt(ReleaseAction, first, forms::LeftButton);
  // The release keeps the next press from making a double click, as if
  // the hand had waited: here it has not.
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
  if (!movedBetween.isNull()) MouseAt(MoveAction, second, 0);
  MouseAt(PressAction, second, forms::LeftButton);
  MouseAt(ReleaseAction, second, forms::LeftButton);
}

void UserInput::BringPointer(forms::Control& c, std::optional<QPointF> at) {
  QWidget* top = form_.Widget();
  const QPoint outside = top->mapToGlobal(QPoint(-50, -50)), there = top->mapToGlobal(WindowPoint(c, at));
  // Starting outside makes the second placement a real change of position even if the pointer
  // already rested there, and handling events after each placement keeps the two moves apart.
  for (const QPoint& place : {outside, there}) {
    QCursor::setPos(place);
    QCoreApplication::processEvents();
  }
  // The move the platform made there reached the control; this one is the
  // hand's own, a move as the other gestures make it.
  MouseAt(MoveAction, WindowPoint(c, at), 0);
}

void UserInput::DragToWindowPoint(forms::Control& from, std::optional<QPointF> fromAt, QPoint end, int steps) {
  const QPoint start = WindowPoint(from, fromAt);
  MouseAt(PressAction, start, forms::LeftButton);
  // Each offset is worked out from the start, so rounding does not add up and the last move lands
  // on the end: 10 pixels in 3 steps gives offsets of 3, 7 and 10.
  for (int i = 1; i <= steps; ++i) MouseAt(MoveAction, start + (end - start) * i / steps, 0);
  MouseAt(ReleaseAction, end, forms::LeftButton);
}

void UserInput::DragAlong(forms::Control& from, std::optional<QPointF> fromAt, const std::vector<QPoint>& path) {
  MouseAt(PressAction, WindowPoint(from, fromAt), forms::LeftButton);
  for (const QPoint& point : path) MouseAt(MoveAction, point, 0);
  if (!path.empty()) MouseAt(ReleaseAction, path.back(), forms::LeftButton);
}

void UserInput::Drag(forms::Control& from, std::optional<QPointF> fromAt, forms::Control& to,
                     std::optional<QPointF> toAt, int steps) {
  // The target is turned into window pixels before the press, so a control that moves during the
  // drag does not shift the release point.
  DragToWindowPoint(from, fromAt, WindowPoint(to, toAt), steps);
}

void UserInput::Key(Qt::Key key, const QString& text) {
  QTest::sendKeyEvent(QTest::Click, window_, key, text, Qt::NoModifier);
}

void UserInput::Type(const QString& text) {
  for (const QChar c : text) {
    const Qt::Key key = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, window_, key, QString(c), Qt::NoModifier);
  }
}

// Returns at once and acts later, so it has to be called before the gesture that opens the menu.
void UserInput::ChooseInNextPopup(const QString& caption) {
  forms::PopupMenu::SetShownHook([caption](QMenu& menu) {
    forms::PopupMenu::SetShownHook({});
    for (QAction* action : menu.actions()) {
      // Captions are compared whole, so a mnemonic's ampersand has to be part of the caption
      // given; the first match wins.
      if (action->text() != caption) continue;
      const QPoint at = menu.actionGeometry(action).center();
      QTest::mouseMove(menu.windowHandle(), at);
      QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, at);
      if (menu.isVisible()) menu.close();  // a disabled item: the user gives up
      return;
    }
    menu.close();  // not there: the user gives up
  });
}

}  // namespace support
