#include "appearance/PictureTurns.h"

#include <exception>
#include <utility>

namespace appearance {

void PictureTurns::Take(Road road) {
  if (Reading()) {
    waiting_.push_back(std::move(road));
    return;
  }
  Run(road);
}

void PictureTurns::Run(const Road& step) {
  ++runs_;
  std::exception_ptr failed;
  try {
    step();
  } catch (...) {
    failed = std::current_exception();
  }
  // The outermost road runs those that waited for it, each whole before the
  // next, and those that come meanwhile after them.
  while (runs_ == 1 && !waiting_.empty()) {
    const Road next = waiting_.takeFirst();
    try {
      next();
    } catch (...) {
      if (!failed) failed = std::current_exception();
    }
  }
  --runs_;
  if (failed) std::rethrow_exception(failed);
}

}  // namespace appearance
