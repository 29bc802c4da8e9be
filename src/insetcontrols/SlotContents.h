#pragma once
// What every slot of every page shows when it unfolds: the frame it holds,
// the room its rows need, the captions of its item rows (fixed, chosen by a
// setting, or composed from the program's numbers), how a click knows that
// the slot is the unfolded one, and the routine that marks the chosen row.
// One entry per page frame that can be pinned into an inset.

#include <array>
#include <span>

#include "dialog/MenuCatalogue.h"

namespace insetcontrols {

// A number read at the click and written after a row's text.
enum class Value { None, HScroll1, HScroll3, HScroll6, HScroll8, FailureDate };

// The routine that marks the chosen row after the layout.
enum class Marking { None, Light111, Light113, Light311, Light312 };

// How a click tells that its slot is the unfolded one, by row 1's caption.
enum class Fold {
  Exact,         // row 1 reads the slot's first row text as computed now
  Toggle,        // row 1 reads either of the two toggle texts
  Prefix,        // row 1 begins with the prefix (a number follows it)
  SlidePreview,  // the slide preview is (or was just) shown
};

struct RowText {
  const char* text = "";  // while `when` holds, or always
  // While `when` does not hold; nullptr: the row stays hidden with its
  // caption unchanged.
  const char* textOff = nullptr;
  dialog::Setting when = dialog::Setting::None;
  dialog::Composed composed = dialog::Composed::None;  // follows `text`
  Value value = Value::None;                           // follows `text`
};

struct SlotEntry {
  int section = 0;
  int page = 0;
  int slot = 0;            // 1..4, top to bottom
  const char* frame = "";  // the caption the slot label shows
  int extraHeight = 0;     // the room the unfolded rows need, twips
  // While `extraWhen` does not hold the rows need this instead.
  int extraHeightOff = 0;
  dialog::Setting extraWhen = dialog::Setting::None;
  std::array<RowText, 4> rows{};
  // Rows captioned by a state-caption routine: CaptionTarget1..4 point at
  // these rows (1..4; 0 leaves the target alone).
  dialog::StateCaptions captions = dialog::StateCaptions::None;
  std::array<int, 4> targets{};
  Fold fold = Fold::Exact;
  std::array<const char*, 2> toggles{"", ""};  // Fold::Toggle
  const char* prefix = "";                     // Fold::Prefix
  Marking marking = Marking::None;
  // The tilt frame: the current mode's tilt option is read first.
  bool readsTiltCorner = false;
};

// Every entry, section by section.
std::span<const SlotEntry> AllSlots();
// The entry of slot 1..4 on the section's page, or nullptr when no frame of
// that page fills the slot.
const SlotEntry* FindSlot(int section, int page, int slot);

// The slot's code: section x 100 + page x 10 + slot.
inline int OpenSlotCode(const SlotEntry& entry) { return entry.section * 100 + entry.page * 10 + entry.slot; }

}  // namespace insetcontrols
