#pragma once
// The mode in which a failing statement has no effect and the next one runs:
// each statement of such a procedure goes through Skip, which swallows the
// run-time errors of the toolkit and the storage layer and says whether the
// statement ran to its end.

#include <stdexcept>

template <class Statement>
bool Skip(Statement&& statement) {
  try {
    statement();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
