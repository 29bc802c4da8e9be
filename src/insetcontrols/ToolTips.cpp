// The tool tips of the inset labels. A slot label tells whether a click
// hides or shows its items, read afresh on every move from where row 1
// stands; section 3's file rows give the exact byte count and the whole
// name behind their shortened captions; section 2's rows name the hot key
// of their action.

#include "dialog/Dialog.h"
#include "insetcontrols/InsetControls.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrols {

namespace {

const QString HideItemsTip = QStringLiteral("Скрыть пункты меню");
const QString ShowItemsTip = QStringLiteral("Показать пункты меню");
const QString SizeRowPrefix = QStringLiteral("Файл - размер  >  ");
const QString NameRowPrefix = QStringLiteral("Файл - имя  >  ");

// Slot 2 of section 1 holds the slide preview on page 1.1.
constexpr int PreviewSection = 1;
constexpr int PreviewSlot = 2;

}  // namespace

void InsetControls::SlotLabelToolTip(int section, int slot) {
  const taskpanel::Section& s = form.panel.Sections(section);
  forms::Label& label = *s.slots.at(slot - 1);
  const forms::Label& row1 = *s.rows[0];
  if (slot == taskpanel::SlotsPerInset) {
    const bool unfolded = row1.Visible() && row1.Top() > label.Top();
    label.SetToolTipText(unfolded ? HideItemsTip : ShowItemsTip);
    return;
  }
  // The lower bound: the nearest visible slot label after this one, else
  // the panel's bottom label. Only Visible decides, whatever a hidden
  // label's Top.
  dialog::Dialog& d = form.dialog;
  d.ActiveLabel = &form.Label28;
  for (int later = taskpanel::SlotsPerInset; later > slot; --later)
    if (s.slots[later - 1]->Visible()) d.ActiveLabel = s.slots[later - 1];

  if (section == PreviewSection && slot == PreviewSlot && d.SectionPage[PreviewSection] == 1) {
    label.SetToolTipText(form.Picture16.Visible() ? QStringLiteral("Скрыть слайд шоу")
                                                  : QStringLiteral("Показать слайд шоу"));
    return;
  }
  const bool unfolded = row1.Visible() && row1.Top() > label.Top() && row1.Top() < d.ActiveLabel->Top();
  label.SetToolTipText(unfolded ? HideItemsTip : ShowItemsTip);
}

void InsetControls::FileRowToolTip(forms::Label& row) {
  const QString caption = row.Caption();
  if (&row == &form.Label20)
    row.SetToolTipText(caption.startsWith(SizeRowPrefix) ? form.reading.TextSizeBytesText.AsText() : QString());
  else if (&row == &form.Label32)
    row.SetToolTipText(caption.startsWith(NameRowPrefix) ? form.reading.TextDisplayName : QString());
}

void InsetControls::HotKeyToolTip(forms::Label& row) {
  if (&row == &form.Label60) {
    row.SetToolTipText(QString());
    if (row.Caption() == QStringLiteral("Свернуть окно программы"))
      row.SetToolTipText(QStringLiteral("Горячая клавиша для этого действия - Space"));
  } else if (&row == &form.Label61) {
    row.SetToolTipText(QString());
    if (row.Caption() == QStringLiteral("Завершить сеанс работы"))
      row.SetToolTipText(QStringLiteral("Горячая клавиша для этого действия - Escape"));
  }
}

}  // namespace insetcontrols
