#pragma once
// The widget of every self-drawn control: paints through Control::Paint and
// hands every mouse event to the control. Events are always accepted, so they
// never reach the container as well.

#include <QWidget>

namespace forms {

class Control;

class ControlCanvas : public QWidget {
 public:
  ControlCanvas(Control& owner, QWidget* parent);
  Control& Owner() const { return owner_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Forward(QMouseEvent* event);
  Control& owner_;
};

}  // namespace forms
