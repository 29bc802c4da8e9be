// A picture file read past the forms' pictures.
#include <QImage>
#include <QImageReader>
