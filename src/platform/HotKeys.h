#pragma once

#include <functional>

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

  // Whether a read could find a key down or pressed. Keys that arrive as
  // events say so, and call the wake handler when one comes, so that the
  // poll may rest meanwhile; keys that cannot tell always answer true.
  virtual bool AnythingToRead() const { return true; }
  virtual void SetWake(std::function<void()> wake) { (void)wake; }
};

}  // namespace platform
