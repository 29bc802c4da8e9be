#pragma once

namespace platform {

// Key state polled by the program's hot-key timer, in the manner of an
// asynchronous key-state read: non-zero when the key is down now or has been
// pressed since the previous read of that key.
class HotKeys {
 public:
  static constexpr int Escape = 27;
  static constexpr int Space = 32;

  virtual ~HotKeys() = default;
  virtual short AsyncKeyState(int virtualKey) = 0;
};

}  // namespace platform
