// A whole Qt module: every class of Qt Core at once.
#include <QString>
#include <QtCore>
