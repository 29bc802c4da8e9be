#pragma once
// What the error report says about this machine, worked out from Qt's
// answers: the kernel release as major.minor.build, and the processor
// architecture as the report's processor type number.

#include <QString>

#include "platform/SystemInfo.h"

namespace platform {

// "6.1.0-18-amd64" -> 6.1.0, "5.10.123" -> 5.10.123; a missing or unreadable
// part is 0.
OsVersion ParseKernelVersion(const QString& release);

// QSysInfo::currentCpuArchitecture() names -> 386, 486, 586, 8664, 0xAA64;
// 0 for anything else.
int ProcessorTypeOf(const QString& architecture);

}  // namespace platform
