#include "platform/qt/pointer/WindowPointer.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPixmap>

namespace platform {

WindowPointer::WindowPointer() {
  stepTimer_.setSingleShot(true);
  stepTimer_.setTimerType(Qt::PreciseTimer);
  connect(&stepTimer_, &QTimer::timeout, this, [this] { NextStep(); });
}

WindowPointer::~WindowPointer() { RestoreArrow(); }

bool WindowPointer::ReplaceArrow(const QString& pointerFile) {
  const std::optional<PointerSteps> steps = LoadPointerFile(pointerFile);
  if (!steps) return false;
  Show(*steps);
  return true;
}

void WindowPointer::Show(const PointerSteps& steps) {
  if (steps.isEmpty()) return;
  if (steps_.isEmpty()) qApp->installEventFilter(this);
  steps_.clear();
  // Steps that show one frame share its pixmap: a long sequence of a few
  // frames holds those frames once.
  QHash<qint64, QCursor> frames;
  for (const PointerStep& step : steps) {
    auto frame = frames.find(step.image.cacheKey());
    if (frame == frames.end())
      frame = frames.insert(step.image.cacheKey(),
                            QCursor(QPixmap::fromImage(step.image), step.hotSpot.x(), step.hotSpot.y()));
    steps_.append({*frame, step.jiffies * 1000 / JiffiesPerSecond});
  }
  shown_ = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) Apply(*window);
  // A still pointer needs no timer: the program sleeps as it did.
  stepTimer_.stop();
  if (steps_.size() > 1) stepTimer_.start(steps_.front().milliseconds);
}

void WindowPointer::NextStep() {
  if (steps_.size() < 2) return;
  shown_ = (shown_ + 1) % steps_.size();
  windows_.removeAll(nullptr);
  for (const QPointer<QWidget>& window : std::as_const(windows_))
    if (Ours(*window)) window->setCursor(steps_[shown_].cursor);
  stepTimer_.start(steps_[shown_].milliseconds);
}

void WindowPointer::RestoreArrow() {
  if (steps_.isEmpty()) return;
  stepTimer_.stop();
  qApp->removeEventFilter(this);
  for (const QPointer<QWidget>& window : std::as_const(windows_))
    if (window && Ours(*window)) window->unsetCursor();
  windows_.clear();
  steps_.clear();
}

bool WindowPointer::Ours(const QWidget& window) const {
  if (window.cursor().shape() != Qt::BitmapCursor) return false;
  const qint64 key = window.cursor().pixmap().cacheKey();
  return std::any_of(steps_.cbegin(), steps_.cend(),
                     [key](const Step& step) { return step.cursor.pixmap().cacheKey() == key; });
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
  window.setCursor(steps_[shown_].cursor);
}

bool WindowPointer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!steps_.isEmpty() && (type == QEvent::Show || type == QEvent::CursorChange) && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // A window that shows the arrow again takes the chosen pointer back.
    if (widget->isWindow() && widget->cursor().shape() == Qt::ArrowCursor) Apply(*widget);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
