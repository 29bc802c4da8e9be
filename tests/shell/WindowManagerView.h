#pragma once
// What the window manager says of a window (its ICCCM state, its EWMH
// states, whether it is the active one), read over an X connection of the
// test's own on the display the case runs on (DISPLAY).

#include <QString>
#include <QStringList>
#include <QWindow>
#include <vector>

struct _XDisplay;

namespace shelltest {

// ICCCM's WM_STATE values.
inline constexpr long WithdrawnState = 0, NormalState = 1;

class WindowManagerView {
 public:
  WindowManagerView();
  ~WindowManagerView();
  WindowManagerView(const WindowManagerView&) = delete;
  WindowManagerView& operator=(const WindowManagerView&) = delete;

  bool Open() const { return display_ != nullptr; }

  // The window's ICCCM state; withdrawn when the window has none.
  long WmState(WId window);
  // The window's EWMH states, by name.
  QStringList NetStates(WId window);
  // True when the window manager calls the window active and the keyboard
  // goes to it.
  bool Active(WId window);
  QString Describe(WId window);

 private:
  _XDisplay* display_;
};

}  // namespace shelltest
