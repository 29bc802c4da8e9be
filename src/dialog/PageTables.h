#pragma once
// The page tables of each section, one file per group of sections; the
// catalogue joins them.

#include <array>

#include "dialog/MenuCatalogue.h"

namespace dialog {

const std::array<MenuPage, 4>& AppearancePages();   // section 1
const std::array<MenuPage, 4>& BehaviourPages();    // section 2
const std::array<MenuPage, 4>& ReadingPages();      // section 3
const std::array<MenuPage, 6>& InformationPages();  // sections 4, 5 and 6

}  // namespace dialog
