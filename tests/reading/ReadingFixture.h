#pragma once
// The main window after its real start-up, with the reading steps: texts
// opened through the open-file dialog and the clipboard, the reading ticked.

#include "AppFixture.h"
#include "ReadingSteps.h"

namespace readingtest {

class ReadingFixture : public ReadingSteps<support::AppFixture> {
 protected:
  void SetUp() override { Start(); }
};

}  // namespace readingtest
