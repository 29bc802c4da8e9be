#pragma once
// The records of a user's CurrentSettings file, each numbered once. Records
// 1..3 are written at the log-in and by the password items; the layout
// (4..105) is written at the end of work, so a user who never reached one
// has a file that ends after the password.

#include "taskpanel/PinnedFrames.h"
#include "taskpanel/SectionTable.h"

namespace shell {

// 1 once the user has been created.
inline constexpr int UserExistsRecord = 1;
// 1 while an entry password is set, 0 otherwise.
inline constexpr int PasswordSetRecord = 2;
// The entry password (empty when none was ever set).
inline constexpr int PasswordRecord = 3;
// The current page of section 1; sections 2..6 follow (records 4..9).
inline constexpr int FirstPageRecord = 4;
// The pinned-frame flags (records 10..105), one per section, page and frame.
inline constexpr int FirstPinnedFrameRecord = 10;
inline constexpr int LastLayoutRecord = FirstPinnedFrameRecord + taskpanel::PinnedFrames::Count - 1;

// The record of the current page of a section 1..6.
constexpr int PageRecord(int section) { return FirstPageRecord + section - 1; }

// The record of the pinned flag of a frame: 10 + 16 (section - 1)
// + 4 (page - 1) + (frame - 1).
inline int PinnedFrameRecord(int section, int page, int frame) {
  return FirstPinnedFrameRecord + taskpanel::PinnedFrames::Index(section, page, frame);
}

}  // namespace shell
