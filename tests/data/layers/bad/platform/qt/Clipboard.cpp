// The real services of the platform use Qt's system classes: no refusal.
#include <QClipboard>
