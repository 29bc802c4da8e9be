#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// One filter line of the open-file dialog as the program words it, for
// example {"Текстовые файлы", "*.txt"} or {"Курсоры", "*.cur;*.ani"}.
struct FileFilter {
  QString description;
  QString patterns;  // ';'-separated
};

struct OpenFileRequest {
  QString title;
  QList<FileFilter> filters;
  QString initialPath;  // a folder or a file path offered first; "" = the last folder used
};

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen file's full path; nullopt when the user cancels.
  virtual std::optional<QString> GetOpenFileName(const OpenFileRequest& request) = 0;
};

}  // namespace platform
