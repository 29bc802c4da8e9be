#pragma once
// One copy of the program on an X11 display. Two copies on one desktop would
// each give the desktop's arrow their own pointer, and the one that ends
// would take the other's away with its own: the arrows go by name, whichever
// program changed them. So a copy claims the display under the guard's name
// (an X selection, which the server drops when the copy's connection closes,
// however it ends), and a second copy on the same display learns at once
// that it is held, whatever its data folder.
//
// The claim lives on a connection of its own, not the window's: the window's
// goes before the process ends, and the claim must last until it is gone.

#include <QString>

struct _XDisplay;

namespace platform {

class DisplayClaim {
 public:
  DisplayClaim() = default;
  ~DisplayClaim();
  DisplayClaim(const DisplayClaim&) = delete;
  DisplayClaim& operator=(const DisplayClaim&) = delete;

  // True when this process now holds the name on its display, or runs on no
  // X11 display (there is no desktop to share then); false when another
  // client holds it.
  bool Take(const QString& name);
  // Whether this process holds the name on an X11 display.
  bool Holds() const { return connection_ != nullptr; }
  void Release();

 private:
  _XDisplay* connection_ = nullptr;  // the claim's own, open while it is held
};

}  // namespace platform
