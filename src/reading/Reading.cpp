#include "reading/Reading.h"

#include "mainwindow/Form1.h"

namespace reading {

Reading::Reading(Form1& form) : form(form) {}

void Reading::SetStartValues() {}

}  // namespace reading
