// A picture written to a file past storage.
#include <QImage>
#include <QImageWriter>
