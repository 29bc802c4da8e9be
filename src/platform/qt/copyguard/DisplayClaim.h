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
// That connection is opened as the claim is made, right after the window's
// and before the pointer's, so that on a server with few client slots left
// the claim gets one first. A claim that finds no connection is not taken:
// the display may be shared all the same, and the copy must not run.

#include <QString>

struct _XDisplay;

namespace platform {

class DisplayClaim {
 public:
  DisplayClaim();
  ~DisplayClaim();
  DisplayClaim(const DisplayClaim&) = delete;
  DisplayClaim& operator=(const DisplayClaim&) = delete;

  enum class Outcome {
    Taken,         // this process now holds the name, or runs on no X11 display
    Held,          // another client holds it
    NoConnection,  // the display takes no connection for the claim
  };
  Outcome Take(const QString& name);
  // Whether this process holds the name on an X11 display.
  bool Holds() const { return holder_ != 0; }
  // Gives the name up, and the connection with it.
  void Release();

 private:
  bool Connect();

  _XDisplay* connection_ = nullptr;  // the claim's own
  unsigned long holder_ = 0;         // its window that owns the name, while held
};

}  // namespace platform
