#pragma once
// The controls of the information insets: the slot labels unfold and fold
// the item rows of their page frames.

#include <QString>

class Form1;
struct InsetControlsProbe;
namespace forms {
class Label;
}

namespace insetcontrols {

struct SlotEntry;
enum class Stepped;

class InsetControls {
 public:
  explicit InsetControls(Form1& form);

  // Connects the Click events of the 24 slot labels, and the remove marks',
  // the item rows' and the hover events.
  void Wire();

 private:
  // The tests read the controls' own records through it.
  friend struct ::InsetControlsProbe;

  // Set while one click on the slide preview's slot folds the preview it
  // has just hidden.
  bool SlidePreviewJustHidden = false;

  // The click on slot label 1..4 of section 1..6 (Label38_Click and its 23
  // siblings): folds the slot when it is the unfolded one, else closes the
  // inset's unfolded slot, makes room on the panel and unfolds this one.
  void SlotOpening(int section, int slot);

  // --- Remove marks, hover looks and tool tips ---
  // Connects the Click of the 24 remove marks and the MouseMove of the 72
  // inset labels (slot labels, item rows, remove marks).
  void WireMarksAndHover();
  // The click on remove mark 1..4 of section 1..6 (Label72_Click and its 23
  // siblings): unpins the frame the slot holds on the section's page, with
  // the inset's collapse.
  void RemoveMark_Click(int section, int slot);
  // The first move over a slot label, an item row or a remove mark gives it
  // its hover look; every move keeps the tool tip up to date.
  void SlotLabel_MouseMove(int section, int slot);
  void ItemRow_MouseMove(int section, int row);
  void RemoveMark_MouseMove(int section, int slot);

  // --- The item rows (RowActions.cpp, NumberStepping.cpp) ---
  // The last step of a reading number and of the tilt angle.
  int NumericStep = 0;
  int AngleStep = 0;
  // Connects the rows' Click, or MouseUp for the rows that act on the
  // release of any button (rows 1 and 2 of section 3, row 1 of section 4).
  void WireRows();
  // Row 1..4 of section 1..6 (Label42_Click, Label20_MouseUp and their
  // siblings, after the log line): finds the unfolded slot by row 1's Top
  // and does what the row stands for on the section's current page.
  // `button` is the released button of a MouseUp row, else 1.
  void ItemRowAction(int section, int row, int button);
  // A release over a number's row: the left button raises the number by
  // its step, any other lowers it, within its scroll bar's range; the bar
  // puts the new value into effect.
  void StepNumber(Stepped number, int button);
  // Opens the dialog on section 3, 5 or 6 unless it is open there.
  void OpenDialogOn(int section);
  // The unfolded slot 1..4 of the section's inset, 0 when none.
  int UnfoldedSlot(int section) const;

  // The tool tips a move rewrites: folded or unfolded slot, and the file
  // tips of section 3's first two rows.
  void SlotLabelToolTip(int section, int slot);
  void FileRowToolTip(forms::Label& row);
  // The hot-key tips of section 2's first two rows, set on the first move.
  void HotKeyToolTip(forms::Label& row);

  // Row 1 of the section's inset shows that this slot is the unfolded one.
  bool IsUnfolded(const SlotEntry& entry) const;
  // The caption of the entry's row 1..4 as the settings give it now; `kept`
  // tells that the row stays hidden with the caption it has.
  QString RowCaption(const SlotEntry& entry, int row, bool& kept) const;
  int ExtraHeight(const SlotEntry& entry) const;
  void CaptionRows(const SlotEntry& entry);
  void Unfold(const SlotEntry& entry);

  Form1& form;
};

}  // namespace insetcontrols
