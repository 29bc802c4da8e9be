#pragma once
// The file of the run in which Qt's standard dialogs keep their own settings
// (the file dialog's history, the colour dialog's custom colours): Qt names it
// after its own organisation and writes it whenever such a dialog goes. It
// stands in the data folder's System folder, and the end of work deletes it
// with the other files of the run: the program keeps its own last folder.

namespace platform {

inline constexpr char DialogSettingsFileName[] = "QtProject.conf";

}  // namespace platform
