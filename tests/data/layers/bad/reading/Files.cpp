// A file class with its module folder; a commented-out include is no include.
#include <QFontMetrics>
// #include <QFile>
#include <QtCore/QFileInfo>
