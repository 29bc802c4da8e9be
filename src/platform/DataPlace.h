#pragma once
#include <QString>

namespace platform {

// Where the program keeps its data: the folder that holds its data folder,
// in place of the Windows directory. The start makes its data folder there
// and the single-instance guard keeps its lock in it, so both take it from
// here and never work it out again.
class DataPlace {
 public:
  virtual ~DataPlace() = default;
  // Absolute, without a trailing separator, and the same on every call:
  // the program enters a folder of its own, and a relative root read after
  // that would point elsewhere.
  virtual QString Root() const = 0;
};

// `root` followed by "/LD2".
QString DataFolderPath(const QString& root);

}  // namespace platform
