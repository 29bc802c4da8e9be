#pragma once
// The notice panel's widths: open beside a header, and closed to a strip.

namespace taskpanel {

inline constexpr double NoticeOpenWidth = 7215;
inline constexpr double NoticeClosedWidth = 60;

}  // namespace taskpanel
