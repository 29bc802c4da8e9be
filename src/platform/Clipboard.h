#pragma once
#include <QString>

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual QString Text() = 0;  // "" when the clipboard holds no text
  virtual void SetText(const QString& text) = 0;
};

}  // namespace platform
