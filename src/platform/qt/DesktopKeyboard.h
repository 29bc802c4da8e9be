#pragma once
// Where the desktop sends the keys, as far as the program needs to know it
// before it takes the keyboard back: whether a window of its own got or lost
// the keyboard, as the X server says it at once, and whether the keys now go
// to no window at all.

#include <QByteArray>
#include <QWindow>
#include <optional>

namespace platform {

// True when the X server tells the program where the keyboard goes (the
// program runs on X11): then its notes, not Qt's later word, say which
// window has it.
bool KeyboardNotesFromX();

// The X server's note that `window` got the keyboard (`came`) or lost it,
// from a native event; nothing for any other event. Moves within the window,
// the notes sent only because the pointer lies over a window while the
// keyboard is elsewhere, and a grab of the keyboard and its end are none.
struct KeyboardNote {
  WId window = 0;
  bool came = false;
};
std::optional<KeyboardNote> KeyboardNoteIn(const QByteArray& eventType, void* message);

// True when the X server gives the keys to no window: none, the root under
// the pointer, or the root window itself, as after the window that had them
// closed on a server without a window manager. Off X11 no other program's
// window can be told apart from none, and a program there cannot take the
// keyboard from another by asking: true.
bool KeysGoNowhere();

}  // namespace platform
