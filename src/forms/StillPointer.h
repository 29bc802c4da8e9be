#pragma once
// The mouse move owed to a pointer that has not moved. On the platform the
// interface was made for, the window under the pointer gets a mouse move
// whenever what lies under a pointer that has not moved changes, and the
// program relies on it: the hover reset clears the double-click mark and
// the hover looks, the placing box takes its grab point from it. Qt sends
// none, so the form does:
//
// - a modal window of the program (a dialog, a message box) closes: the
//   control under the pointer gets one move, whatever it is, the pointer
//   coming into the window anew as from outside it: the window itself gets
//   one first, so that every hover starts again;
// - a control is shown or hidden: the control under the pointer gets one
//   move when it is not the one the last move reached.
//
// The move comes once the events under way are done (a posted event), and
// in any case before the next press or release, and before a press that
// code delivers (DragManager::DropInPlace), as it would come first on that
// platform. A pointer that moves brings its own moves; nothing is sent
// while nothing under the pointer changes, nor while the pointer is outside
// the window, a modal window blocks it or a popup menu is open.

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;
class QWindow;

namespace forms {

class Form;

class StillPointer : public QObject {
 public:
  explicit StillPointer(Form& form);

  // Follows the form's window: where the pointer is over it, whether it is
  // inside, and the close of a modal window that blocked it. Called when
  // the window is shown (its handle exists from then on).
  void Watch(QWindow* window);

  // A move reached this widget of the form.
  void Moved(QWidget& receiver);
  // A control of the form was shown or hidden.
  void ShownChanged();
  // The owed move, now: before an event that must come after it, with the
  // buttons held until that event.
  void DeliverOwed(Qt::MouseButtons held);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Owed { None, IfChanged, Always };
  void Owe(Owed owed);
  // One move at the pointer's place sent to `target`, a widget of `window`.
  void MoveOver(QWidget& target, QWidget* window, QPointF local, Qt::MouseButtons held);

  Form& form_;
  QPointer<QWindow> watched_;
  Owed owed_ = Owed::None;
  bool posted_ = false;
  bool inside_ = false;
  QPointF place_;  // global, where the window last saw the pointer
  QPointer<QWidget> lastMoved_;
};

}  // namespace forms
