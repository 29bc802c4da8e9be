/*
 * Passes a Qt widget's paint and mouse events to the control that owns it, painting inside Guarded
 * under the owner's name and sending the four mouse overrides through Forward.
 */
#include "forms/ControlCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/Control.h"
#include "forms/EventGuard.h"

namespace forms {

ControlCanvas::ControlCanvas(Control& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

void ControlCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Guarded(owner_.Name(), "Paint", [&] { owner_.Paint(painter); });
}

void ControlCanvas::Forward(QMouseEvent* event) {
  // The result, true when a drag has started, changes nothing here: the event is accepted either
  // way.
  owner_.HandleMouseEvent(event, this);
  event->accept();
}

void ControlCanvas::mousePressEvent(QMouseEvent* event) { Forward(event); }
void ControlCanvas::mouseReleaseEvent(QMouseEvent* event) { Forward(event); }
void ControlCanvas::mouseDoubleClickEvent(QMouseEvent* event) { Forward(event); }
void ControlCanvas::mouseMoveEvent(QMouseEvent* event) { Forward(event); }

}  // namespace forms
