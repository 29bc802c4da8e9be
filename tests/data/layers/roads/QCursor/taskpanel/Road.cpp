// The pointer set past the platform's pointer service.
#include <QWidget>
#include <QCursor>
