#include "platform/qt/DialogSettings.h"

#include <QSettings>

namespace platform {
namespace {

// A path under a device that is no folder: nothing can be made or opened
// there, and looking it up touches nothing.
const QString Nowhere = QStringLiteral("/dev/null/ladovir-dialog-settings");

}  // namespace

QtDialogSettingsPlace::QtDialogSettingsPlace() { KeepIn(QString()); }

void QtDialogSettingsPlace::KeepIn(const QString& folder) {
  // The dialogs open their settings in the user scope of the native format,
  // an ini file on Linux; the ini format is moved as well, so that no
  // settings of the user scope go anywhere else.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder.isEmpty() ? Nowhere : folder);
}

}  // namespace platform
