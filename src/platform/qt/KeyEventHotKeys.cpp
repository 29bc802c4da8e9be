#include "platform/qt/KeyEventHotKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <utility>

namespace platform {

KeyEventHotKeys::KeyEventHotKeys(QWidget* window, std::function<bool()> isActive)
    : window_(window), isActive_(std::move(isActive)) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyEventHotKeys::~KeyEventHotKeys() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void KeyEventHotKeys::Watch(QWidget* window) {
  window_ = window;
  ReleaseAll();
}

short KeyEventHotKeys::AsyncKeyState(int virtualKey) {
  KeyState* state = virtualKey == Escape ? &escape_ : virtualKey == Space ? &space_ : nullptr;
  if (!state) return 0;
  const bool pressed = std::exchange(state->pressed, false);
  return static_cast<short>((state->down ? 0x8000 : 0) | (pressed ? 0x0001 : 0));
}

bool KeyEventHotKeys::AnythingToRead() const {
  return escape_.down || escape_.pressed || space_.down || space_.pressed;
}

bool KeyEventHotKeys::IsTextInput(const QWidget* widget) {
  if (!widget) return false;
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
      qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
    return true;
  // Other editors say so by taking input-method text.
  return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

KeyEventHotKeys::KeyState* KeyEventHotKeys::StateOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return &escape_;
    case Qt::Key_Space: return &space_;
    default: return nullptr;
  }
}

bool KeyEventHotKeys::WindowIsActive() const {
  if (isActive_) return isActive_();
  QWidget* active = QApplication::activeWindow();
  if (!active) return false;
  if (window_.isNull()) return true;
  return active == window_->window();
}

bool KeyEventHotKeys::KeyIsTheWindows(const QObject* receiver) const {
  // A popup (a menu, a combo box's list) keeps the window active while it
  // takes the keyboard: its keys are its own, and so are a modal dialog's.
  if (QApplication::activePopupWidget()) return false;
  QWidget* own = window_.isNull() ? QApplication::activeWindow() : window_->window();
  if (!own) return false;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != own) return false;
  // The key passes the window's platform window on its way to the widget.
  if (receiver->isWindowType()) return receiver == own->windowHandle();
  if (!receiver->isWidgetType()) return false;
  return static_cast<const QWidget*>(receiver)->window() == own;
}

void KeyEventHotKeys::ReleaseAll() {
  for (KeyState* state : {&escape_, &space_}) {
    state->down = false;
    state->othersPress = false;
    state->beginning = false;
  }
}

bool KeyEventHotKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      KeyState* state = StateOf(static_cast<QKeyEvent*>(event)->key());
      if (!state) break;
      if (event->type() == QEvent::KeyRelease) {
        // A release ends the key wherever it lands.
        state->down = false;
        state->othersPress = false;
        state->beginning = false;
        break;
      }
      if (event->type() == QEvent::ShortcutOverride) {
        // Each press is offered as a shortcut before it comes. A popup may
        // take the key then and close (a combo box's list on Escape), and
        // the press itself goes on to the window under it: it is the
        // popup's all the same.
        if (!std::exchange(state->beginning, true)) state->othersPress = false;
        if (!KeyIsTheWindows(watched)) state->othersPress = true;
        break;
      }
      state->beginning = false;
      if (state->othersPress || !WindowIsActive() || !KeyIsTheWindows(watched) ||
          IsTextInput(QApplication::focusWidget()))
        break;
      // The filter sees a key at each widget it passes: the poll is woken
      // once, when the key comes.
      const bool news = !state->pressed;
      state->down = true;
      state->pressed = true;
      if (news && wake_) wake_();
      break;
    }
    case QEvent::ApplicationDeactivate:
      // The release will go to another program's window.
      ReleaseAll();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
