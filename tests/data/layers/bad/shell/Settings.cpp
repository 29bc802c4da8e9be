// Settings through Qt, quoted, with its module folder, or whole.
#include "QSettings"
#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore>
