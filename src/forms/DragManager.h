#pragma once
// Drag and drop of controls, our own rather than the system's: a drag starts
// at the press on a control in automatic drag mode, or by code; an outline of
// the source follows the pointer; DragOver goes to the control under the
// pointer (the source first); DragDrop goes to the topmost control under the
// pointer at the release, with X and Y in that control's twips; a control
// without a drop handler gets nothing (no bubbling to its container); and the
// source is always told that the drag ended.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace forms {

class Control;
class Form;

class DragManager : public QObject {
 public:
  explicit DragManager(Form& form);
  ~DragManager() override;

  // grab: the point of the source's widget (pixels) that the pointer holds.
  void Begin(Control& source, const QPoint& grab);
  // Ends the drag at the pointer's last place, with a drop or without.
  void Finish(bool drop);
  // A press on `source` (in automatic drag mode) at a point of the window
  // (pixels) and its release there, the pointer kept still: the drag it
  // begins drops where it began.
  void DropInPlace(Control& source, const QPoint& formPixels);

  bool Active() const { return source_ != nullptr; }
  Control* Source() const { return source_; }
  QWidget* Outline() const { return outline_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveTo(const QPoint& formPixels);
  void SendDragOver(Control& target, const QPoint& formPixels, int state);
  QPointF TwipsIn(const Control& control, const QPoint& formPixels) const;

  Form& form_;
  Control* source_ = nullptr;
  Control* over_ = nullptr;
  QPoint grab_;
  QPoint position_;
  QWidget* outline_ = nullptr;
};

}  // namespace forms
