#pragma once

namespace platform {

// The program's own process. The end of work ends it once the window is
// gone and every file is written.
class Process {
 public:
  virtual ~Process() = default;
  // Leaves the event loop, and with it the process.
  virtual void End() = 0;
};

}  // namespace platform
