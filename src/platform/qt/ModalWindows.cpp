#include "platform/qt/ModalWindows.h"

#include "platform/qt/DesktopKeyboard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {

void ModalWindows::Watch() {
  static ModalWindows* watch = nullptr;
  if (watch) return;
  watch = new ModalWindows;
  watch->setParent(QCoreApplication::instance());
  watch->notesFromX_ = KeyboardNotesFromX();
  QCoreApplication::instance()->installEventFilter(watch);
  QCoreApplication::instance()->installNativeEventFilter(watch);
}

void ModalWindows::GiveKeyboardTo(QWidget* window) {
  // A window that is gone, hidden (in the tray) or minimised stays without
  // the keyboard, and so does one behind another modal window still up.
  if (!window || !window->isVisible() || window->isMinimized() || QCoreApplication::closingDown()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
  window->activateWindow();
}

bool ModalWindows::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || !widget->isWindow() || !widget->isModal()) break;
      if (event->type() == QEvent::Show)
        Shown(*widget);
      else
        Hidden(*widget);
      break;
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (notesFromX_ || !widget || !widget->isWindow()) break;
      // Qt lets go of the keyboard as it hides the window, before the window
      // is told it hides: that is the keyboard going with the window as it
      // closes, not leaving it before.
      const bool came = event->type() == QEvent::WindowActivate;
      if (came || !widget->isHidden()) KeyboardMoved(*widget, came);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      // Taken where the window gets it, before any of its widgets does.
      if (auto* window = qobject_cast<QWindow*>(watched)) return Mouse(*window, *static_cast<QMouseEvent*>(event));
      break;
    default: break;
  }
  return false;
}

void ModalWindows::Shown(QWidget& modal) {
  QWidget* over = modal.parentWidget() ? modal.parentWidget()->window() : QApplication::activeWindow();
  std::erase_if(openedOver_, [&](const OpenedOver& o) { return !o.modal || o.modal == &modal; });
  if (over && over != &modal) openedOver_.push_back({&modal, over, false});

  QWindow* window = modal.windowHandle();
  if (window && lastPress_.window && lastPress_.window != window) {
    opened_ = window;
    openingPress_ = lastPress_;
  }
}

void ModalWindows::Hidden(QWidget& modal) {
  if (modal.windowHandle() == opened_) opened_ = nullptr;
  const auto it =
      std::find_if(openedOver_.begin(), openedOver_.end(), [&](const OpenedOver& o) { return o.modal == &modal; });
  if (it == openedOver_.end()) return;
  const QPointer<QWidget> over = it->over;
  const bool hadKeyboard = it->hasKeyboard;
  openedOver_.erase(it);
  // Never when another window of the program has taken the keyboard. After
  // the hiding is done, so that the modal window has left the stack of modal
  // windows and the X server has let the keyboard go with it: a window that
  // did not have it gives it back only when the keys now go to no window,
  // never when another program has them.
  if (QWidget* active = QApplication::activeWindow(); !over || (active && active != &modal)) return;
  QTimer::singleShot(0, over, [over, hadKeyboard] {
    if (hadKeyboard || KeysGoNowhere()) GiveKeyboardTo(over);
  });
}

void ModalWindows::KeyboardMoved(const QWidget& window, bool came) {
  const auto it =
      std::find_if(openedOver_.begin(), openedOver_.end(), [&](const OpenedOver& o) { return o.modal == &window; });
  if (it != openedOver_.end()) it->hasKeyboard = came;
}

bool ModalWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // The X server's notes come in its own order: a window that lost the
  // keyboard to another program is known to before it is asked to close,
  // however late Qt tells of it.
  if (openedOver_.empty()) return false;
  const std::optional<KeyboardNote> note = KeyboardNoteIn(eventType, message);
  if (!note) return false;
  for (OpenedOver& o : openedOver_) {
    const QWindow* window = o.modal ? o.modal->windowHandle() : nullptr;
    if (window && window->handle() && window->winId() == note->window) o.hasKeyboard = note->came;
  }
  return false;
}

bool ModalWindows::SecondHalf(QWindow& window, const QMouseEvent& event) const {
  if (&window != opened_ || event.button() != openingPress_.button) return false;
  const QStyleHints* hints = QGuiApplication::styleHints();
  const quint64 at = event.timestamp();
  if (at < openingPress_.timestamp || at - openingPress_.timestamp > quint64(hints->mouseDoubleClickInterval()))
    return false;
  const QPointF apart = event.globalPosition() - openingPress_.global;
  const int distance = hints->mouseDoubleClickDistance();
  return std::abs(apart.x()) <= distance && std::abs(apart.y()) <= distance;
}

bool ModalWindows::Mouse(QWindow& window, const QMouseEvent& event) {
  // A swallowed button let go where this filter did not see it.
  swallowing_ &= event.buttons() | event.button();
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      if (SecondHalf(window, event)) {
        opened_ = nullptr;
        swallowing_ |= event.button();
        return true;
      }
      // Only the first press after the window opened can be the second half.
      opened_ = nullptr;
      lastPress_ = {&window, event.timestamp(), event.globalPosition(), event.button()};
      return false;
    case QEvent::MouseButtonDblClick: return swallowing_.testFlag(event.button());
    case QEvent::MouseButtonRelease: {
      const bool swallowed = swallowing_.testFlag(event.button());
      swallowing_ &= ~event.button();
      return swallowed;
    }
    default:  // a move: one with a swallowed button held would select or drag
      return bool(event.buttons() & swallowing_);
  }
}

}  // namespace platform
