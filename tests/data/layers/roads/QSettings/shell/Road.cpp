// Settings kept past the program's own files.
#include <QString>
#include <QSettings>
