#include "forms/HScrollBar.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "forms/EventGuard.h"

namespace forms {
namespace {

// The bar itself: mouse input goes to the scroll bar's own handling, except
// a press that starts an automatic drag of the control.
class Bar : public QScrollBar {
 public:
  Bar(Control& owner, QWidget* parent) : QScrollBar(Qt::Horizontal, parent), owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && owner_.DragMode() == DragAutomatic) {
      owner_.HandleMouseEvent(event, this);
      event->accept();
      return;
    }
    QScrollBar::mousePressEvent(event);
  }

 private:
  Control& owner_;
};

}  // namespace

HScrollBar::HScrollBar(const QString& name, Control& container) : Control(ControlKind::HScrollBar, name, &container) {
  bar_ = new Bar(*this, container.Widget());
  bar_->setTracking(true);
  QObject::connect(bar_, &QScrollBar::valueChanged, [this](int v) { OnBarValue(v); });
  QObject::connect(bar_, &QScrollBar::sliderPressed, [this] { valueAtThumbPress_ = value_; });
  QObject::connect(bar_, &QScrollBar::sliderReleased, [this] {
    if (value_ != valueAtThumbPress_) Raise(Name(), "Change", Change);
  });
  ApplyRange();
  AttachWidget(bar_);
}

void HScrollBar::OnBarValue(int value) {
  if (syncing_ || value == value_) return;
  value_ = value;
  NoteChange();
  // While the thumb is dragged the value follows it with Scroll; the drag's
  // end raises Change once.
  if (bar_->isSliderDown())
    Raise(Name(), "Scroll", Scroll);
  else
    Raise(Name(), "Change", Change);
}

void HScrollBar::ApplyRange() {
  syncing_ = true;
  bar_->setRange(std::min(min_, max_), std::max(min_, max_));
  bar_->setSingleStep(smallChange_);
  bar_->setPageStep(largeChange_);
  bar_->setValue(value_);
  syncing_ = false;
}

void HScrollBar::SetValue(int value) {
  const int clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (clamped == value_) return;
  value_ = clamped;
  ApplyRange();
  NoteChange();
  Raise(Name(), "Change", Change);
}

void HScrollBar::SetMin(int value) {
  min_ = value;
  ApplyRange();
  SetValue(value_);  // clamps into the new range, with Change when it moved
}

void HScrollBar::SetMax(int value) {
  max_ = value;
  ApplyRange();
  SetValue(value_);
}

void HScrollBar::SetSmallChange(int value) {
  smallChange_ = std::max(1, value);
  ApplyRange();
}

void HScrollBar::SetLargeChange(int value) {
  largeChange_ = std::max(1, value);
  ApplyRange();
}

}  // namespace forms
