/*
 * Answers each question about the machine from a plain field read at the moment of the call, so a
 * test may change a value between two questions.
 */
#pragma once
// A machine of the test's choosing.

#include "platform/SystemInfo.h"

namespace support {

class ScriptedSystemInfo : public platform::SystemInfo {
 public:
  platform::OsVersion Version() override { return version; }
  int ProcessorCount() override { return processorCount; }
  int ProcessorType() override { return processorType; }
  QSize ScreenSize() override { return screenSize; }

  platform::OsVersion version{6, 1, 0};
  int processorCount = 2;
  int processorType = 8664;
  QSize screenSize{1024, 768};
};

}  // namespace support
