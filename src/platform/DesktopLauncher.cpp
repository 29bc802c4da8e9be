#include "platform/DesktopLauncher.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool DesktopLauncher::OpenUrl(const QString& url) {
  // Tolerant mode: links the program builds itself are already encoded.
  const QUrl address(url, QUrl::TolerantMode);
  if (!address.isValid() || address.scheme().isEmpty()) return false;
  return QDesktopServices::openUrl(address);
}

}  // namespace platform
