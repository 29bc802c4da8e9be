// A folder the map does not know.
#include <QString>
