// The item rows of the six insets: a click on a row does what a click on
// the same item in the dialog does. The row's section page and the slot
// that is unfolded choose the action, never the section the dialog shows:
// the rows work while the dialog is closed or open on another section.

#include "dialog/DialogCalls.h"
#include "dialog/MenuCatalogue.h"
#include "dialog/PageHandlers.h"
#include "dialog/SupMenuSettings.h"
#include "insetcontrols/InsetControls.h"
#include "insetcontrols/RowActionTable.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrols {

namespace {

// The unfolded slot's label stands this far above the first row.
constexpr double RowBelowSlot = 480;
// The dialog is open when it is at least this wide.
constexpr double DialogOpenWidth = 120;

// The rows that act on the release of any button, and the word they log.
struct MouseUpRow {
  int section;
  int row;
  const char* word;
};
constexpr MouseUpRow MouseUpRows[] = {{3, 1, "CLICK"}, {3, 2, "CLICK"}, {4, 1, "MOUSE_UP"}};

const MouseUpRow* FindMouseUpRow(int section, int row) {
  for (const MouseUpRow& r : MouseUpRows)
    if (r.section == section && r.row == row) return &r;
  return nullptr;
}

}  // namespace

void InsetControls::WireRows() {
  for (int section = 1; section <= taskpanel::SectionCount; ++section) {
    const auto& rows = form.panel.Sections(section).rows;
    for (int row = 1; row <= taskpanel::SlotsPerInset; ++row) {
      forms::Label* label = rows[row - 1];
      if (const MouseUpRow* up = FindMouseUpRow(section, row)) {
        // Every release runs the row: a double click runs it twice.
        label->MouseUp = [this, label, section, row, word = QString::fromLatin1(up->word)](int button, int, float,
                                                                                           float) {
          form.shell.LogAction(label->Name(), false, word);
          ItemRowAction(section, row, button);
        };
        continue;
      }
      label->Click = [this, label, section, row] {
        form.shell.LogAction(label->Name(), false, QStringLiteral("CLICK"));
        ItemRowAction(section, row, forms::LeftButton);
      };
    }
  }
}

int InsetControls::UnfoldedSlot(int section) const {
  const taskpanel::Section& s = form.panel.Sections(section);
  const double firstRowTop = s.rows[0]->Top();
  // Every slot label above the unfolded one stands at least a row higher,
  // hidden ones too, so the first that matches is the unfolded slot.
  for (int slot = 1; slot <= taskpanel::SlotsPerInset; ++slot)
    if (static_cast<double>(static_cast<float>(s.slots[slot - 1]->Top() + RowBelowSlot)) == firstRowTop) return slot;
  return 0;
}

void InsetControls::ItemRowAction(int section, int row, int button) {
  if (section < 1 || section > taskpanel::SectionCount || row < 1 || row > taskpanel::SlotsPerInset) return;
  const int page = dialog::Settings(form).SectionPage[section];
  const int slot = UnfoldedSlot(section);
  if (slot == 0) return;
  const RowActions* actions = FindRowActions(section, page, slot);
  if (!actions) return;
  const RowCell& cell = actions->rows[row - 1];
  switch (cell.action) {
    case RowAction::Nothing: return;
    case RowAction::Item: {
      // The handler of the dialog's item on that page, as the catalogue
      // names it.
      const dialog::MenuPage* shown = dialog::FindPage(section, page);
      const dialog::MenuItem* item = shown ? dialog::FindItem(*shown, QString::fromLatin1(cell.item)) : nullptr;
      if (item && *item->handler) dialog::Handlers(form).Run(dialog::Text(item->handler));
      return;
    }
    case RowAction::OpenDialog: OpenDialogOn(section); return;
    case RowAction::StepNumber: StepNumber(cell.stepped, button); return;
  }
}

void InsetControls::OpenDialogOn(int section) {
  const bool shownHere = form.Label5.Caption() == dialog::Text(dialog::Section(section).title);
  if (shownHere && form.Picture6.Width() >= DialogOpenWidth) return;
  // As a click on the section's header: the dialog opens there, or closes
  // beside another header and opens at this one.
  form.panel.SectionLabelClick(section);
}

}  // namespace insetcontrols
