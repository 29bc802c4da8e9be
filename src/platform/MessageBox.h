#pragma once
#include <QString>

namespace platform {

// A message the user reads and acknowledges before the program goes on: for
// what the user must know at once, such as settings that could not be saved
// as the work ends.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Shows `text` under `title` and returns once the user has acknowledged it.
  virtual void Tell(const QString& title, const QString& text) = 0;
};

}  // namespace platform
