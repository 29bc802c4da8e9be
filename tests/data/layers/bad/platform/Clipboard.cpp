// The platform's own services use Qt's system classes: no refusal.
#include <QClipboard>
