#include "platform/qt/WindowPointer.h"

#include <QApplication>
#include <QEvent>

#include "platform/qt/PointerFiles.h"

namespace platform {

WindowPointer::~WindowPointer() { RestoreArrow(); }

bool WindowPointer::ReplaceArrow(const QString& pointerFile) {
  const std::optional<QCursor> cursor = LoadPointerFile(pointerFile);
  if (!cursor) return false;
  if (!chosen_) qApp->installEventFilter(this);
  chosen_ = *cursor;
  for (QWidget* window : QApplication::topLevelWidgets()) Apply(*window);
  return true;
}

void WindowPointer::RestoreArrow() {
  if (!chosen_) return;
  qApp->removeEventFilter(this);
  for (const QPointer<QWidget>& window : std::as_const(windows_))
    if (window && Ours(*window)) window->unsetCursor();
  windows_.clear();
  chosen_.reset();
}

bool WindowPointer::Ours(const QWidget& window) const {
  return window.cursor().shape() == Qt::BitmapCursor &&
         window.cursor().pixmap().cacheKey() == chosen_->pixmap().cacheKey();
}

// A window with no pointer of its own shows the arrow (Qt keeps a window's
// pointer setting even when it is unset, so the shape is what tells).
void WindowPointer::Apply(QWidget& window) {
  const bool tracked = windows_.contains(&window);
  const Qt::CursorShape shown = window.cursor().shape();
  // A pointer someone else gave the window stays; one chosen before is
  // replaced.
  if (shown != Qt::ArrowCursor && !(tracked && shown == Qt::BitmapCursor)) return;
  if (!tracked) {
    windows_.removeAll(nullptr);
    windows_.append(&window);
  }
  window.setCursor(*chosen_);
}

bool WindowPointer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (chosen_ && (type == QEvent::Show || type == QEvent::CursorChange) && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // A window that shows the arrow again takes the chosen pointer back.
    if (widget->isWindow() && widget->cursor().shape() == Qt::ArrowCursor) Apply(*widget);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
