#include "insetcontrols/RowActionTable.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace insetcontrols {

namespace {

constexpr RowCell Run(const char* item) { return {.action = RowAction::Item, .item = item}; }
constexpr RowCell Dialog() { return {.action = RowAction::OpenDialog}; }
constexpr RowCell Step(Stepped number) { return {.action = RowAction::StepNumber, .stepped = number}; }
constexpr RowCell Nothing() { return {}; }

// The rows follow the order in which the slot shows its items, which is not
// always the order of the dialog's item labels.
constexpr RowActions Table[] = {
    // Section 1: the look of the program.
    {1, 1, 1, {Run("Label7"), Run("Label8"), Run("Label9"), Run("Label10")}},
    // Slot 2 of page 1.1 unfolds the slide preview: no row.
    {1, 1, 3, {Run("Label51"), Run("Label53"), Run("Label52"), Run("Label54")}},
    {1, 1, 4, {Run("Label11"), Run("Label12"), Run("Label21"), Run("Label23")}},
    {1, 2, 1, {Run("Label7"), Run("Label9"), Run("Label8"), Run("Label10")}},
    {1, 2, 4, {Run("Label11"), Run("Label12"), Nothing(), Nothing()}},
    {1, 3, 1, {Run("Label7"), Run("Label9"), Run("Label8"), Run("Label10")}},
    {1, 3, 2, {Run("Label16"), Run("Label22"), Run("Label18"), Run("Label17")}},
    {1, 3, 3, {Run("Label21"), Run("Label11"), Run("Label23"), Run("Label12")}},
    {1, 4, 1, {Run("Label7"), Run("Label9"), Run("Label8"), Run("Label10")}},
    {1, 4, 2, {Run("Label16"), Run("Label22"), Run("Label18"), Run("Label17")}},
    {1, 4, 3, {Run("Label51"), Run("Label52"), Run("Label53"), Run("Label54")}},
    {1, 4, 4, {Run("Label21"), Run("Label23"), Run("Label11"), Run("Label12")}},

    // Section 2: the dialog, the panel, the program, the security centre.
    {2, 1, 1, {Run("Label7"), Run("Label8"), Run("Label9"), Run("Label10")}},
    {2, 1, 2, {Run("Label16"), Run("Label18"), Nothing(), Nothing()}},
    {2, 1, 3, {Run("Label21"), Run("Label11"), Nothing(), Nothing()}},
    {2, 2, 1, {Run("Label7"), Run("Label8"), Nothing(), Nothing()}},
    {2, 2, 2, {Run("Label16"), Run("Label18"), Nothing(), Nothing()}},

    // Section 3: modes, reading control, the numbers, the statistics.
    {3, 1, 1, {Run("Label16"), Run("Label22"), Run("Label18"), Run("Label17")}},
    {3, 1, 2, {Run("Label21"), Run("Label23"), Run("Label11"), Run("Label12")}},
    {3, 1, 3, {Run("Label7"), Step(Stepped::TiltAngle), Nothing(), Nothing()}},
    {3, 2, 1, {Run("Label7"), Run("Label9"), Nothing(), Nothing()}},
    {3, 2, 2, {Run("Label16"), Run("Label22"), Nothing(), Nothing()}},
    {3, 3, 1, {Step(Stepped::Chars), Nothing(), Nothing(), Nothing()}},
    {3, 3, 2, {Step(Stepped::Delay), Nothing(), Nothing(), Nothing()}},
    {3, 3, 3, {Step(Stepped::Width), Nothing(), Nothing(), Nothing()}},
    {3, 3, 4, {Step(Stepped::WindowCount), Nothing(), Nothing(), Nothing()}},
    // The statistics are shown in full in the dialog.
    {3, 4, 1, {Dialog(), Dialog(), Nothing(), Nothing()}},
    {3, 4, 2, {Dialog(), Dialog(), Nothing(), Nothing()}},
    {3, 4, 3, {Dialog(), Dialog(), Nothing(), Nothing()}},

    // Section 4: the author, the program, the forum, the updates. Pages
    // 4.2 and 4.4 show placeholder rows that do nothing.
    {4, 1, 1, {Run("Label7"), Run("Label8"), Nothing(), Nothing()}},
    {4, 1, 2, {Run("Label16"), Run("Label18"), Nothing(), Nothing()}},
    {4, 1, 3, {Run("Label21"), Run("Label11"), Nothing(), Nothing()}},
    {4, 3, 1, {Run("Label7"), Run("Label8"), Nothing(), Nothing()}},

    // Section 5: the log-in frame only shows what the dialog asks for.
    {5, 1, 1, {Dialog(), Nothing(), Nothing(), Nothing()}},
    {5, 1, 3, {Run("Label21"), Nothing(), Nothing(), Nothing()}},

    // Section 6: the failure and the report are read in the dialog.
    {6, 1, 1, {Dialog(), Nothing(), Nothing(), Nothing()}},
    {6, 1, 2, {Dialog(), Nothing(), Nothing(), Nothing()}},
    {6, 1, 3, {Run("Label21"), Run("Label23"), Nothing(), Nothing()}},
};

}  // namespace

std::span<const RowActions> AllRowActions() { return Table; }

const RowActions* FindRowActions(int section, int page, int slot) {
  for (const RowActions& entry : Table)
    if (entry.section == section && entry.page == page && entry.slot == slot) return &entry;
  return nullptr;
}

}  // namespace insetcontrols
// clang-format on
