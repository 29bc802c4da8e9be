#pragma once
// One flag per (section, page, frame): the frame is pinned into the
// section's information inset. Sections 1..6, pages 1..4, frames 1..4.

#include <array>
#include <stdexcept>

#include "taskpanel/PerSection.h"

namespace taskpanel {

class PinnedFrames {
 public:
  // 4 pages of 4 frames in each section.
  static constexpr int Count = SectionCount * 16;

  bool& operator()(int section, int page, int frame) { return flags_.at(Index(section, page, frame)); }
  bool operator()(int section, int page, int frame) const { return flags_.at(Index(section, page, frame)); }
  // Position in the saved order: 0 for (1,1,1) .. 95 for (6,4,4).
  static int Index(int section, int page, int frame) {
    if (section < 1 || section > SectionCount || page < 1 || page > 4 || frame < 1 || frame > 4)
      throw std::out_of_range("pinned frame out of range");
    return 16 * (section - 1) + 4 * (page - 1) + (frame - 1);
  }
  bool& at(int index) { return flags_.at(index); }

 private:
  std::array<bool, Count> flags_{};
};

}  // namespace taskpanel
