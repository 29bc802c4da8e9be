#pragma once
// The end of the process through the application's event loop: main()
// returns from exec() and the process ends as it always does, held up by no
// child it runs (ChildGroup::StopAll).

#include "platform/Process.h"

namespace platform {

class ApplicationProcess : public Process {
 public:
  void End() override;
};

}  // namespace platform
