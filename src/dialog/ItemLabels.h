#pragma once
// The dialog's sixteen item labels and eight value labels as tables: the
// order the hover reset walks them in, how an item's click is logged, which
// pages make an item an information line that shows no hover look, and what
// an item does on the first move of a hover besides its look.

#include <array>

namespace dialog {

// Extra work on the first move of an item's hover.
enum class FirstMoveExtra { None, NameOrEscapeTip, SizeOrSpaceTip, EffectItem };

struct ItemLabelRow {
  const char* name;
  // "LABEL7".."LABEL9" are followed by two tabs in the action log.
  bool twoTabs;
  // Pages (section * 10 + page) on which the item is an information line;
  // 0 ends the list. An item with no such page is never blocked.
  std::array<int, 5> informationPages;
  FirstMoveExtra extra;
};

// In the order the hover reset restores them.
inline constexpr std::array<ItemLabelRow, 16> ItemLabelRows{{
    {"Label7", true, {33, 34, 44, 51, 61}, FirstMoveExtra::None},
    {"Label8", true, {34, 51, 61}, FirstMoveExtra::None},
    {"Label9", true, {}, FirstMoveExtra::None},
    {"Label10", false, {}, FirstMoveExtra::None},
    {"Label11", false, {34}, FirstMoveExtra::NameOrEscapeTip},
    {"Label12", false, {}, FirstMoveExtra::None},
    {"Label16", false, {33, 34}, FirstMoveExtra::None},
    {"Label17", false, {}, FirstMoveExtra::None},
    {"Label18", false, {34}, FirstMoveExtra::None},
    {"Label21", false, {33, 34}, FirstMoveExtra::SizeOrSpaceTip},
    {"Label22", false, {}, FirstMoveExtra::None},
    {"Label23", false, {}, FirstMoveExtra::None},
    {"Label51", false, {33}, FirstMoveExtra::EffectItem},
    {"Label52", false, {}, FirstMoveExtra::EffectItem},
    {"Label53", false, {}, FirstMoveExtra::EffectItem},
    {"Label54", false, {}, FirstMoveExtra::EffectItem},
}};

// The value labels beside the scroll bars.
inline constexpr std::array<const char*, 8> ValueLabelNames{"Label116", "Label117", "Label118", "Label119",
                                                            "Label120", "Label121", "Label122", "Label123"};

// The page links, in the order the hover reset restores them.
inline constexpr std::array<const char*, 3> PageLinkNames{"Label13", "Label14", "Label15"};

}  // namespace dialog
