#include "platform/qt/ApplicationProcess.h"

#include <QCoreApplication>

namespace platform {

void ApplicationProcess::End() { QCoreApplication::exit(0); }

}  // namespace platform
