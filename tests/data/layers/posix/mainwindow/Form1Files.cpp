// The main window is held to the subsystems' rules.
#include <QString>

#include "storage/../storage/EntryPlace.h"  // refused

namespace mainwindow {

void Drop(const char* path) { std::fclose(fdopen(open(path, 0), "r")); }  // refused

}  // namespace mainwindow
