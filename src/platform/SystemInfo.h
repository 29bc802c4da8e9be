#pragma once
#include <QSize>
#include <QString>

namespace platform {

struct OsVersion {
  int major = 0;
  int minor = 0;
  int build = 0;
};

// What the error report says about the machine.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual OsVersion Version() = 0;
  virtual int ProcessorCount() = 0;
  // A processor type number in the manner of the report's CPU key
  // (386, 486, 586, 8664 for x86-64, 0 when unknown).
  virtual int ProcessorType() = 0;
  // Primary screen size in pixels.
  virtual QSize ScreenSize() = 0;
};

// "major.minor.build".
QString WinVer(const OsVersion& version);

}  // namespace platform
