/*
 * Carries a control drag from its start to its release by watching the application's mouse events.
 * Begin sets the source, shows the outline and installs the event filter; the filter hands pointer
 * moves to MoveTo and ends the drag through Finish. A set source_ marks a running drag: Begin does
 * nothing while it is set, and Finish and the filter do nothing without it. Positions are kept in
 * the form's pixels and turned into the receiving control's twips when an event is raised.
 */
#include "forms/DragManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "forms/Control.h"
#include "forms/EventGuard.h"
#include "forms/Form.h"
#include "forms/Twips.h"

namespace forms {
namespace {

// The dotted rectangle that stands for the dragged control.
class DragOutline : public QWidget {
 public:
  explicit DragOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("DragOutline"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(QColor(96, 96, 96), 2, Qt::DotLine);
    painter.setPen(pen);
    // The two-pixel pen straddles the line it follows, so the rectangle is drawn one pixel in on
    // each side: a 100 by 50 outline draws 98 by 48 and the stroke stays inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }
};

}  // namespace

DragManager::DragManager(Form& form) : form_(form) {}

DragManager::~DragManager() {
  if (source_) qApp->removeEventFilter(this);
}

QPointF DragManager::TwipsIn(const Control& control, const QPoint& formPixels) const {
  // The border is taken off before the conversion: with an origin of 2 pixels, a point 30 pixels
  // into the widget counts as 28.
  const QPoint local = control.Widget()->mapFrom(form_.Widget(), formPixels) -
                       QPoint(control.ChildOriginPixels(), control.ChildOriginPixels());
  return QPointF(ToTwips(local.x()), ToTwips(local.y()));
}

void DragManager::Begin(Control& source, const QPoint& grab) {
  if (source_ || !source.Widget()) return;
  if (!outline_) outline_ = new DragOutline(form_.Widget());
  source_ = &source;
  grab_ = grab;
  position_ = source.Widget()->mapTo(form_.Widget(), grab);
  outline_->resize(source.Widget()->size());
  outline_->move(position_ - grab_);
  outline_->raise();
  outline_->show();
  qApp->installEventFilter(this);
  over_ = &source;
  SendDragOver(source, position_, DragEnter);
}

void DragManager::SendDragOver(Control& target, const QPoint& formPixels, int state) {
  // A DragLeave handler may end the drag through Finish; the enter that MoveTo sends next then
  // stops here.
  if (!source_ || !target.Widget()) return;
  const QPointF at = TwipsIn(target, formPixels);
  Raise(target.Name(), "DragOver", target.DragOver, *source_, static_cast<float>(at.x()), static_cast<float>(at.y()),
        state);
}

void DragManager::MoveTo(const QPoint& formPixels) {
  position_ = formPixels;
  outline_->move(position_ - grab_);
  Control& target = form_.ControlAt(position_);
  if (&target != over_) {
    if (over_) SendDragOver(*over_, position_, DragLeave);
    over_ = &target;
    SendDragOver(target, position_, DragEnter);
  } else {
    SendDragOver(target, position_, DragOverState);
  }
}

void DragManager::Finish(bool drop) {
  if (!source_) return;
  Control* source = source_;
  // The drag is over before any handler runs, so that a handler may start
  // another one.
  qApp->removeEventFilter(this);
  outline_->hide();
  source_ = nullptr;
  over_ = nullptr;
  // Released outside the window: no control is dropped on.
  if (drop && form_.Widget()->rect().contains(position_)) {
    Control& target = form_.ControlAt(position_);
    const QPointF at = TwipsIn(target, position_);
    Raise(target.Name(), "DragDrop", target.DragDrop, *source, static_cast<float>(at.x()), static_cast<float>(at.y()));
  }
  Raise(source->Name(), "DragEnded", source->DragEnded);
}

void DragManager::DropInPlace(Control& source, const QPoint& formPixels) {
  if (source_ || !source.Widget()) return;
  // The move owed to the pointer kept still comes before the press, and
  // tells the source where it is held.
  form_.Pointer().DeliverOwed(Qt::NoButton);
  // Delivering the owed move can run handlers, which may have begun a drag of their own, so the
  // conditions are tested again.
  if (source_ || !source.Widget()) return;
  Begin(source, source.Widget()->mapFrom(form_.Widget(), formPixels));
  Finish(true);
}

bool DragManager::eventFilter(QObject* watched, QEvent* event) {
  if (!source_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sits on the application and sees every object's events; those of other windows, and
  // of objects that are not widgets, pass through untouched.
  if (!widget || widget->window() != form_.Widget()) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      MoveTo(form_.Widget()->mapFromGlobal(mouse->globalPosition().toPoint()));
      return true;
    }
    // A press ends the drag as a release does, so a drag begun by code with no button held drops
    // at the next click. Returning true keeps that click from the widget it was meant for.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      position_ = form_.Widget()->mapFromGlobal(mouse->globalPosition().toPoint());
      Finish(true);
      return true;
    }
    default: return false;
  }
}

}  // namespace forms
