/*
 * Each call asks Qt afresh and keeps nothing; the kernel release and architecture texts are then
 * turned into the report's values by helpers.
 */
#include "platform/qt/LinuxSystemInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include "platform/SystemInfoValues.h"

namespace platform {

OsVersion LinuxSystemInfo::Version() { return ParseKernelVersion(QSysInfo::kernelVersion()); }

// Logical processors, not cores; 1 when Qt cannot detect them.
int LinuxSystemInfo::ProcessorCount() { return QThread::idealThreadCount(); }

int LinuxSystemInfo::ProcessorType() { return ProcessorTypeOf(QSysInfo::currentCpuArchitecture()); }

// Size 1280x720 at ratio 1.5 gives 1920x1080; fractions are rounded.
QSize LinuxSystemInfo::ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return QSize(0, 0);
  // Device pixels, as the report counts them.
  return screen->size() * screen->devicePixelRatio();
}

}  // namespace platform
