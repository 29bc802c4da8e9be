#pragma once
// A run-time error of the control toolkit: what the program's handlers see when
// a property is given an impossible value or a picture cannot be loaded. It is
// the program's one run-time error, numbered as the storage layer numbers its
// own, so that one handler reads the number of either.

#include "storage/FileError.h"

namespace forms {

using Error = storage::FileError;

// The error numbers the toolkit raises.
using storage::ErrFileNotFound;
inline constexpr int ErrInvalidPropertyValue = 380;
inline constexpr int ErrInvalidPicture = 481;

}  // namespace forms
