// The storage layer owns the program's files: no subsystem, no refusal.
#include <QFile>
