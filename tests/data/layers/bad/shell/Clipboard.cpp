// The clipboard read straight from Qt.
#include <QString>
#include <QClipboard>
#include "platform/Clipboard.h"
