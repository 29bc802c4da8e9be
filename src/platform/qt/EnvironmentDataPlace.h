#pragma once
// The data root as the user's session names it: $LADOVIR_DATA_ROOT when set,
// else $XDG_DATA_HOME, else ~/.local/share. Read once, when the platform is
// made: a relative value is taken from the folder the program started in.

#include <QString>

#include "platform/DataPlace.h"

namespace platform {

class EnvironmentDataPlace : public DataPlace {
 public:
  EnvironmentDataPlace();
  QString Root() const override { return root_; }

 private:
  QString root_;
};

}  // namespace platform
