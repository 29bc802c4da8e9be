#pragma once
// Where Qt's standard dialogs keep their own settings (the file dialog's
// history, the colour dialog's custom colours). Qt writes them whenever such
// a dialog goes and offers no way to keep it from writing. They belong in a
// folder made fresh for the run, where nothing can have been planted in
// their place; the program keeps its own last folder and colours itself.

#include <QString>

namespace platform {

// The file Qt writes them to in that folder.
inline constexpr char DialogSettingsFileName[] = "QtProject.conf";

class DialogSettingsPlace {
 public:
  virtual ~DialogSettingsPlace() = default;
  // From now on the dialogs keep their settings in `folder`; with an empty
  // one they keep them nowhere (every write fails, quietly).
  virtual void KeepIn(const QString& folder) = 0;
};

}  // namespace platform
