// The platform interfaces pass plain values and reach nothing themselves.
#include <QString>

namespace platform {

QString Folder() {
  char here[4096];
  return QString::fromLocal8Bit(getcwd(here, sizeof here));  // refused
}

}  // namespace platform
