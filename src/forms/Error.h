#pragma once
// A run-time error of the control toolkit: what the program's handlers see when
// a property is given an impossible value or a picture cannot be loaded.

#include <QString>
#include <stdexcept>

namespace forms {

class Error : public std::runtime_error {
 public:
  Error(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
  int Number() const { return number_; }
  const QString& Description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// The error numbers the toolkit raises.
inline constexpr int ErrFileNotFound = 53;
inline constexpr int ErrInvalidPropertyValue = 380;
inline constexpr int ErrInvalidPicture = 481;

}  // namespace forms
