#include "forms/StillPointer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "forms/Control.h"
#include "forms/Form.h"

namespace forms {
namespace {

int DeliveryType() {
  static const int type = QEvent::registerEventType();
  return type;
}

}  // namespace

StillPointer::StillPointer(Form& form) : form_(form) {}

void StillPointer::Watch(QWindow* window) {
  if (!window || window == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = window;
  window->installEventFilter(this);
}

bool StillPointer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != watched_) return false;
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      // Every mouse event of the window passes here, a drag's too, which
      // reach no control.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      place_ = mouse->globalPosition();
      inside_ = QRectF(QPointF(), watched_->size()).contains(mouse->position());
      break;
    }
    case QEvent::Enter:
      // Where a pointer that comes in from elsewhere is; one whose mouse
      // events already told it is where they said.
      if (!inside_) place_ = static_cast<QEnterEvent*>(event)->globalPosition();
      inside_ = true;
      // A move held while the pointer was elsewhere (over the dialog that
      // closed) goes now.
      if (owed_ == Owed::Always) Owe(Owed::Always);
      break;
    case QEvent::Leave: inside_ = false; break;
    case QEvent::WindowUnblocked: Owe(Owed::Always); break;
    default: break;
  }
  return false;
}

void StillPointer::Moved(QWidget& receiver) {
  lastMoved_ = &receiver;
  owed_ = Owed::None;
}

void StillPointer::ShownChanged() {
  // Only what lies under the pointer can change under it; and a reading
  // that hides and shows its text window costs nothing while the pointer
  // is elsewhere.
  if (!inside_ || !watched_ || !watched_->isVisible()) return;
  Owe(Owed::IfChanged);
}

void StillPointer::Owe(Owed owed) {
  if (owed > owed_) owed_ = owed;
  if (posted_) return;
  posted_ = true;
  QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(DeliveryType())));
}

bool StillPointer::event(QEvent* event) {
  if (event->type() != DeliveryType()) return QObject::event(event);
  posted_ = false;
  DeliverOwed(QGuiApplication::mouseButtons());
  return true;
}

void StillPointer::DeliverOwed(Qt::MouseButtons held) {
  if (owed_ == Owed::None) return;
  QWidget* window = form_.Widget();
  if (!window || !window->isVisible() || !watched_) {
    owed_ = Owed::None;
    return;
  }
  // Nothing reaches a window that a modal window blocks, nor under an open
  // popup menu: the move waits, for the modal window's close (which owes
  // one of its own) or the next mouse event.
  const QWindow* modal = QGuiApplication::modalWindow();
  if ((modal && modal != watched_) || QApplication::activePopupWidget()) return;
  // The pointer outside the window: what changed under the window is not
  // under the pointer. The close of a dialog over it waits for the pointer
  // to come in: the dialog's window held it.
  if (!inside_) {
    if (owed_ == Owed::IfChanged) owed_ = Owed::None;
    return;
  }
  const Owed owed = std::exchange(owed_, Owed::None);
  const QPointF local = window->mapFromGlobal(place_);
  if (!QRectF(window->rect()).contains(local)) return;
  QWidget* target = window->childAt(local.toPoint());
  if (!target) target = window;
  if (owed == Owed::IfChanged && lastMoved_ && ControlOfWidget(target) == ControlOfWidget(lastMoved_)) return;
  // Back from the modal window, the pointer comes into the window anew, as
  // from outside it: across the window itself, then onto the control.
  if (owed == Owed::Always && target != window) MoveOver(*window, window, local, held);
  MoveOver(*target, window, local, held);
}

void StillPointer::MoveOver(QWidget& target, QWidget* window, QPointF local, Qt::MouseButtons held) {
  QMouseEvent move(QEvent::MouseMove, target.mapFrom(window, local), place_, Qt::NoButton, held,
                   QGuiApplication::keyboardModifiers());
  QCoreApplication::sendEvent(&target, &move);
}

}  // namespace forms
