// Not built yet: pause and resume, the text window's placement and the
// numbers of the scroll bars.

#include "mainwindow/Form1.h"

namespace reading {

void Reading::StopReading() {}
void Reading::StartReadingParam() {}
void Reading::TextPosition() {}
void Reading::CentralTextPosition() {}
void Reading::ChangeReadNumericData() {}
void Reading::ChangeTextAmount() {}
void Reading::ChangeTextCorner() {}
void Reading::ReadParam() {}

}  // namespace reading
