#pragma once
// What a click on an item row of an inset does, by section, page and the
// slot that is unfolded: run the page handler of the dialog's item that the
// row stands for (named by its item label, so that the handler's name comes
// from the menu catalogue), open the dialog on the section, step one of the
// reading numbers, or nothing.

#include <array>
#include <span>

namespace insetcontrols {

enum class RowAction { Nothing, Item, OpenDialog, StepNumber };

// The reading numbers a row steps with the mouse buttons.
enum class Stepped { None, Chars, Delay, Width, WindowCount, TiltAngle };

struct RowCell {
  RowAction action = RowAction::Nothing;
  const char* item = "";  // RowAction::Item: the dialog's item label on that page
  Stepped stepped = Stepped::None;
};

struct RowActions {
  int section = 0;
  int page = 0;
  int slot = 0;  // 1..4, top to bottom
  std::array<RowCell, 4> rows{};
};

// Every slot whose rows do something, section by section.
std::span<const RowActions> AllRowActions();
// The rows of the slot on the section's page, or nullptr when none of them
// does anything there.
const RowActions* FindRowActions(int section, int page, int slot);

}  // namespace insetcontrols
