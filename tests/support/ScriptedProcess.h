#pragma once
// The end of the process, counted and never carried out: an exit of the
// application would also end every event loop that a later test starts.

#include "platform/Process.h"

namespace support {

class ScriptedProcess : public platform::Process {
 public:
  void End() override { ++ends; }

  int ends = 0;
};

}  // namespace support
