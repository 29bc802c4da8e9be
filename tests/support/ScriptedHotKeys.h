#pragma once
// Key state as a test drives it: Press(key) latches one non-zero read, as a
// key pressed and let go between two polls; Hold(key) keeps it down until
// LetGo(key). Every read is kept.

#include <QList>
#include <map>

#include "platform/HotKeys.h"

namespace support {

class ScriptedHotKeys : public platform::HotKeys {
 public:
  void Press(int key) { keys[key].pressed = true; }
  void Hold(int key) {
    keys[key].down = true;
    keys[key].pressed = true;
  }
  void LetGo(int key) { keys[key].down = false; }

  short AsyncKeyState(int virtualKey) override {
    reads.append(virtualKey);
    Key& key = keys[virtualKey];
    const bool pressed = key.pressed;
    key.pressed = false;
    return static_cast<short>((key.down ? 0x8000 : 0) | (pressed ? 0x0001 : 0));
  }

  QList<int> reads;

 private:
  struct Key {
    bool down = false;
    bool pressed = false;
  };
  std::map<int, Key> keys;
};

}  // namespace support
