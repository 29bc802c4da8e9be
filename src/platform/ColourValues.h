#pragma once
// 0x00BBGGRR colour values and QColor. Only the low three bytes carry the
// colour; a caller that holds a system colour (top bit set) translates it
// before it reaches the dialog.

#include <QColor>

#include "platform/ColourDialog.h"

namespace platform {

QColor ToQColor(ColourValue value);
ColourValue FromQColor(const QColor& colour);

}  // namespace platform
