// The toolkit knows no main window.
#include "forms/Label.h"
#include "storage/FileError.h"
#include "mainwindow/Form1.h"
