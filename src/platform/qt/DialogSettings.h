#pragma once
// Where Qt's standard dialogs keep their settings: the user scope of
// QSettings, which Qt's dialogs open under Qt's own organisation name. Left
// alone it is the user's configuration folder (~/.config/QtProject.conf),
// outside the program's data folder; until the program names a folder it is
// nowhere.

#include "platform/DialogSettingsPlace.h"

namespace platform {

class QtDialogSettingsPlace : public DialogSettingsPlace {
 public:
  QtDialogSettingsPlace();
  void KeepIn(const QString& folder) override;
};

}  // namespace platform
