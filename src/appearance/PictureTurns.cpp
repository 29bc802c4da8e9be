#include "appearance/PictureTurns.h"

#include <exception>
#include <utility>

namespace appearance {

void PictureTurns::Take(const QString& item, Road road) {
  if (Busy()) {
    waiting_.removeIf([&](const Waiting& waiting) { return waiting.item == item; });
    waiting_.push_back({item, std::move(road)});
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
    const Road next = waiting_.takeFirst().road;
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
