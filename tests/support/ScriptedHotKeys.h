#pragma once
// Key state as a test drives it: Press(key) latches one non-zero read, as a
// key pressed and let go between two polls; Hold(key) keeps it down until
// LetGo(key). Every read is kept. With tellsWhenIdle set they say when a
// read would find nothing and wake the poll on a press, as the real keys do;
// without, a poll never rests.

#include <QList>
#include <map>

#include "platform/HotKeys.h"

namespace support {

class ScriptedHotKeys : public platform::HotKeys {
 public:
  void Press(int key) {
    keys[key].pressed = true;
    Woken();
  }
  void Hold(int key) {
    keys[key].down = true;
    keys[key].pressed = true;
    Woken();
  }
  void LetGo(int key) { keys[key].down = false; }

  short AsyncKeyState(int virtualKey) override {
    reads.append(virtualKey);
    Key& key = keys[virtualKey];
    const bool pressed = key.pressed;
    key.pressed = false;
    return static_cast<short>((key.down ? 0x8000 : 0) | (pressed ? 0x0001 : 0));
  }

  bool AnythingToRead() const override {
    if (!tellsWhenIdle) return true;
    for (const auto& [code, key] : keys)
      if (key.down || key.pressed) return true;
    return false;
  }
  void SetWake(std::function<void()> value) override { wake = std::move(value); }

  QList<int> reads;
  bool tellsWhenIdle = false;

 private:
  struct Key {
    bool down = false;
    bool pressed = false;
  };
  void Woken() {
    if (wake) wake();
  }
  std::map<int, Key> keys;
  std::function<void()> wake;
};

}  // namespace support
