#pragma once
// The arrow pointer replaced for the program's own windows: the chosen
// pointer becomes the pointer of every window, shown now or later, so that
// wherever the arrow would show the chosen pointer shows instead. A control
// with a pointer of its own keeps it (the text boxes their I-beam), and a
// window given a pointer by someone else keeps that one.

#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/Pointer.h"

namespace platform {

class WindowPointer : public QObject, public Pointer {
 public:
  WindowPointer() = default;
  ~WindowPointer() override;
  WindowPointer(const WindowPointer&) = delete;
  WindowPointer& operator=(const WindowPointer&) = delete;

  bool ReplaceArrow(const QString& pointerFile) override;
  void RestoreArrow() override;
  bool IsReplaced() const override { return chosen_.has_value(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives a window the chosen pointer, unless it shows a pointer of its own.
  void Apply(QWidget& window);
  bool Ours(const QWidget& window) const;

  std::optional<QCursor> chosen_;
  // The windows that show the chosen pointer, to give back their arrow.
  QList<QPointer<QWidget>> windows_;
};

}  // namespace platform
