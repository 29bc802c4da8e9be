#include "forms/Form.h"
#include "platform/FileDialog.h"
#include <QtWidgets/QFileDialog>
#include <QDesktopServices>
