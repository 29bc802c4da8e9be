#pragma once
// The controls of the information insets: the slot labels unfold and fold
// the item rows of their page frames.

#include <QString>

class Form1;
namespace forms {
class Label;
}

namespace insetcontrols {

struct SlotEntry;

class InsetControls {
 public:
  explicit InsetControls(Form1& form);

  // Set while one click on the slide preview's slot folds the preview it
  // has just hidden.
  bool SlidePreviewJustHidden = false;

  // Connects the Click events of the 24 slot labels.
  void Wire();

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

 private:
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
