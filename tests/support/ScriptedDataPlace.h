#pragma once
// The data root a test gives the program: its own folder unless it names
// another one.

#include <QString>

#include "TestFolders.h"
#include "platform/DataPlace.h"

namespace support {

class ScriptedDataPlace : public platform::DataPlace {
 public:
  QString Root() const override { return root.isEmpty() ? TestFolder() : root; }

  QString root;  // empty: the test's own folder
};

}  // namespace support
