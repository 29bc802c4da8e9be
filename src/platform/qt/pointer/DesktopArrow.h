#pragma once
// The arrow of the whole desktop on an X11 session. The XFixes extension
// changes every cursor of a given name, whichever program made it, so the
// chosen pointer built as an X cursor (Xcursor animates its steps in the
// server) is given each name the desktop's arrow goes by. The arrow comes
// back from the desktop's cursor theme under the same names.
//
// The chosen pointer's cursors live while it is chosen, and a watch of the
// X server (ArrowWatch.h) gives them to the arrows programs make later. An
// arrow the root window holds for the pointer device, which no name reaches,
// is given them directly (RootDeviceArrow.h).
//
// A change of the desktop must not outlive the program by accident: while it
// lasts, the root window carries a mark naming this process, and the next
// copy that holds the desktop puts the arrow back when it finds the mark.

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/qt/pointer/ArrowWatch.h"
#include "platform/qt/pointer/PointerFiles.h"
#include "platform/qt/pointer/RootDeviceArrow.h"

struct _XDisplay;

namespace platform {

class DesktopArrow {
 public:
  // The names the desktop's arrow goes by.
  static const QList<QByteArray>& ArrowNames();
  // The desktop of this program's display; nullptr unless Qt runs on X11
  // (the xcb platform), the server has XFixes 2 or later and the desktop has
  // a cursor theme (whose arrows go by name). Changes nothing.
  static std::unique_ptr<DesktopArrow> OfThisDisplay();
  ~DesktopArrow();
  DesktopArrow(const DesktopArrow&) = delete;
  DesktopArrow& operator=(const DesktopArrow&) = delete;

  // Shows the steps wherever the desktop shows the arrow; false when the
  // server cannot make the cursor (nothing changes then).
  bool Replace(const PointerSteps& steps);
  // Gives the desktop its theme's arrow back, also to the arrows made since
  // the choice, and takes the mark off.
  void Restore();
  bool Replaced() const { return replaced_; }
  // Puts back the arrow that the run whose mark the root window carries
  // left changed. Only for the one copy that holds the desktop: the mark's
  // run is gone then, whatever its process id names now.
  void PutBackAfterAKilledRun();

 private:
  DesktopArrow(_XDisplay* display, std::unique_ptr<ArrowWatch> watch);
  // Every cursor of each of the arrow's names, whichever program made it,
  // shows from now on the cursor `make` gives for that name (an X cursor id,
  // given that name; none leaves the name as it is). The cursors given.
  QList<ArrowWatch::Source> ChangeArrows(const std::function<unsigned long(const QByteArray& name)>& make);
  // Runs `change`, a change of the arrows by name, and returns the arrow name
  // the root holds a cursor for the pointer device by, which that change did
  // not reach: the one recorded, or one whose cursor the change left in place
  // over the desktop. Empty when there is none.
  QByteArray RootArrowOutOfReach(const std::function<void()>& change);
  void Free(QList<ArrowWatch::Source>& cursors);
  void Mark(bool on);

  _XDisplay* display_;
  std::unique_ptr<ArrowWatch> watch_;      // nullptr when it could not be opened
  std::unique_ptr<RootDeviceArrow> root_;  // nullptr without XInput 2
  QList<ArrowWatch::Source> chosen_;       // the chosen pointer's cursors, one a name
  bool replaced_ = false;
};

}  // namespace platform
