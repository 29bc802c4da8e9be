// A file class with its module folder; a commented-out include is no include.
#include <QFont>
// #include <QFile>
#include <QtCore/QFileInfo>
