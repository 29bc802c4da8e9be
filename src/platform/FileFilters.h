#pragma once
// The program words its open-file filters as {description, "*.a;*.b"} rows;
// Qt wants "description (*.a *.b)" lines joined by ";;".

#include <QList>
#include <QString>

#include "platform/FileDialog.h"

namespace platform {

QString QtFilterString(const QList<FileFilter>& filters);

}  // namespace platform
