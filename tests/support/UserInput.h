#pragma once
// Performs the user's gestures on a form's controls through the same path as
// real input: events enter at the window, Qt finds the widget under the
// pointer, grabs the mouse on a press and detects double clicks, and the
// controls receive what they would receive from a real mouse or keyboard.
// Points are twips inside the control (its centre when not given).

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "forms/Control.h"
#include "forms/Form.h"

class QWindow;

namespace support {

class UserInput {
 public:
  // Shows the form (if it is not shown) and waits until it is on the screen.
  explicit UserInput(forms::Form& form);
  // The window came on the screen: without it no gesture reaches a control.
  bool WindowShown() const { return exposed_; }

  void Move(forms::Control& control, std::optional<QPointF> at = {});
  void Press(forms::Control& control, int button = forms::LeftButton, std::optional<QPointF> at = {});
  void Release(forms::Control& control, int button = forms::LeftButton, std::optional<QPointF> at = {});
  void Click(forms::Control& control, int button = forms::LeftButton, std::optional<QPointF> at = {});
  void DoubleClick(forms::Control& control, std::optional<QPointF> at = {});
  // A double click as a hand makes it over time: the events that come
  // meanwhile are handled between its presses, and the pointer moves by
  // `movedBetween` pixels between them (none: kept still).
  void DoubleClickInTime(forms::Control& control, std::optional<QPointF> at = {}, QPoint movedBetween = {});

  // The hand brings the pointer from outside the window to rest on a point
  // of a control: the platform's own pointer too (QCursor), which a window
  // that comes in or goes from under the pointer reads, and which the
  // other gestures leave where it was.
  void BringPointer(forms::Control& control, std::optional<QPointF> at = {});

  // Press on one control, move in steps to a point of another, release there.
  void Drag(forms::Control& from, std::optional<QPointF> fromAt, forms::Control& to, std::optional<QPointF> toAt,
            int steps = 3);
  // The same, released at a point of the window given in pixels (which may
  // lie outside it).
  void DragToWindowPoint(forms::Control& from, std::optional<QPointF> fromAt, QPoint windowPixels, int steps = 3);
  // Press on a control, move through each point of the window (pixels) in
  // turn, release at the last.
  void DragAlong(forms::Control& from, std::optional<QPointF> fromAt, const std::vector<QPoint>& path);

  // A key pressed and released in the active window (goes to the focus).
  void Key(Qt::Key key, const QString& text = {});
  // Types text into whatever has the focus, one key per character.
  void Type(const QString& text);

  // Makes the next popup menu that shows choose the item with this caption,
  // clicking it like a user.
  static void ChooseInNextPopup(const QString& caption);

  // Window pixels of a point of a control.
  QPoint WindowPoint(forms::Control& control, std::optional<QPointF> at) const;

 private:
  void MouseAt(int action, QPoint windowPixels, int button);
  forms::Form& form_;
  QWindow* window_;
  bool exposed_ = false;
};

}  // namespace support
