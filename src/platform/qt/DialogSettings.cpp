#include "platform/qt/DialogSettings.h"

#include <QSettings>

namespace platform {

void KeepDialogSettingsIn(const QString& folder) {
  // The dialogs open their settings in the user scope of the native format,
  // an ini file on Linux; the ini format is moved as well, so that no
  // settings of the user scope go anywhere else.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder);
}

}  // namespace platform
