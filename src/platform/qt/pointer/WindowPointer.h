#pragma once
// The arrow pointer replaced for the program's own windows: the chosen
// pointer becomes the pointer of every window, shown now or later, so that
// wherever the arrow would show the chosen pointer shows instead. A control
// with a pointer of its own keeps it (the text boxes their I-beam), and a
// window given a pointer by someone else keeps that one. An animated pointer
// steps through its pictures on a timer that runs only while it is chosen.

#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/Pointer.h"
#include "platform/qt/pointer/PointerFiles.h"

namespace platform {

class WindowPointer : public QObject, public Pointer {
 public:
  WindowPointer();
  ~WindowPointer() override;
  WindowPointer(const WindowPointer&) = delete;
  WindowPointer& operator=(const WindowPointer&) = delete;

  bool ReplaceArrow(const QString& pointerFile) override;
  void RestoreArrow() override;
  bool IsReplaced() const override { return !steps_.isEmpty(); }

  // Shows the steps of a pointer read already in place of the arrow.
  void Show(const PointerSteps& steps);
  // Whether a timer steps an animated pointer now.
  bool Animating() const { return stepTimer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Step {
    QCursor cursor;
    int milliseconds;
  };
  // Gives a window the step shown now, unless it shows a pointer of its own.
  void Apply(QWidget& window);
  bool Ours(const QWidget& window) const;
  void NextStep();

  QList<Step> steps_;
  qsizetype shown_ = 0;
  QTimer stepTimer_;
  // The windows that show the chosen pointer, to give back their arrow.
  QList<QPointer<QWidget>> windows_;
};

}  // namespace platform
