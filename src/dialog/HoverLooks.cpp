// The hover looks of the dialog's items and of the inset rows, and the hover
// of the sixteen item labels: the look is applied on the first move over a
// label and stays until the next hover reset; further moves change nothing.

#include <algorithm>

#include "dialog/Dialog.h"
#include "dialog/ItemLabels.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace dialog {

namespace {

bool StartsWith(const QString& caption, const char* prefix) { return caption.startsWith(Text(prefix)); }

}  // namespace

// Works on ActiveLabel, so the caller sets that first; with none set nothing happens. Each setting
// only switches a style on, and LabelMouseMove is what switches it off again.
void Dialog::SecondMenuItemsVision() {
  if (!ActiveLabel) return;
  forms::Label& label = *ActiveLabel;
  if (SupMenuHoverUnderline) label.SetFontUnderline(true);
  if (SupMenuHoverHighlight) label.SetForeColor(SupMenuHighlightColor.AsLong());
  if (SupMenuHoverBold) label.SetFontBold(true);
  if (SupMenuHoverItalic) label.SetFontItalic(true);
  label.SetMousePointer(0);
}

void Dialog::MainMenuItemsVision() {
  if (!ActiveLabel) return;
  forms::Label& label = *ActiveLabel;
  if (InsetHoverUnderline) label.SetFontUnderline(true);
  if (InsetHoverHighlight) label.SetForeColor(InsetHighlightColor.AsLong());
  if (InsetHoverBold) label.SetFontBold(true);
  if (InsetHoverItalic) label.SetFontItalic(true);
}

void Dialog::ItemLabel_MouseMove(forms::Label& item, const ItemLabelRow& row) {
  const bool blockable = row.informationPages[0] != 0;
  if (blockable) {
    const int section = SectionShown();
    // Encodes the page shown as section * 10 + page, so page 3 of section 4 gives 43. A section
    // out of range gives 0, which the test below refuses even if the row holds a zero entry.
    const int shown = section >= 1 && section <= SectionCount ? section * 10 + SectionPage[section] : 0;
    const auto& pages = row.informationPages;
    if (std::find(pages.begin(), pages.end(), shown) != pages.end() && shown != 0) ItemHoverBlocked = true;
  }
  if (Hovered.IsSet(item) || (blockable && ItemHoverBlocked)) return;

  // The reset must come first: it restores the previously hovered control and clears
  // EffectItemHovered and the hover flags, so running it after the lines below would undo them.
  LabelMouseMove();
  ActiveLabel = &item;
  SecondMenuItemsVision();
  Hovered[item] = true;

  switch (row.extra) {
    case FirstMoveExtra::None: return;
    case FirstMoveExtra::NameOrEscapeTip:
      // The labels are shared between pages, so the tip is emptied first; otherwise a caption
      // matching neither prefix would keep the tip of an earlier page.
      item.SetToolTipText(QString());
      if (StartsWith(item.Caption(), "Свойства выбранного файла  -  имя  >  "))
        item.SetToolTipText(form.reading.TextDisplayName);
      if (StartsWith(item.Caption(), "Завершить текущий сеанс работы в программе"))
        item.SetToolTipText(QStringLiteral("Горячая клавиша для этого действия - Escape"));
      return;
    case FirstMoveExtra::SizeOrSpaceTip:
      item.SetToolTipText(QString());
      if (StartsWith(item.Caption(), "Свойства выбранного файла  -  размер  >  "))
        item.SetToolTipText(form.reading.TextSizeBytesText.AsText());
      if (StartsWith(item.Caption(), "Свернуть окно данной программы в область задач"))
        item.SetToolTipText(QStringLiteral("Горячая клавиша для этого действия - Space"));
      return;
    case FirstMoveExtra::EffectItem:
      // The flag lasts until the next LabelMouseMove, which clears it.
      if (form.Frame4.Caption() == QStringLiteral("Свойства пунктов")) EffectItemHovered = true;
      return;
  }
}

}  // namespace dialog
