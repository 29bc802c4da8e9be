#pragma once
// The plain files of one folder: what a slide show walks through.

#include <QString>
#include <QStringList>

namespace storage {

// The names of the normal files in `folder` (no folders, no hidden files;
// read-only ones included), sorted by name; empty when the folder cannot be
// read. Only names are read, never the files themselves.
QStringList NormalFileNames(const QString& folder);

}  // namespace storage
