// The item labels' double clicks and the drops on item and value labels.
// The toolkit gives the first press of a double click as a Click, which has
// already run the item once; the double click of the first frame's items runs
// it again with the mark that makes the picture dialog ask for a new file.

#include <cmath>

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"

namespace dialog {

namespace {

qint16 WholeTwips(float value) { return static_cast<qint16>(std::nearbyint(value)); }

}  // namespace

void Dialog::ItemLabel_DblClick(forms::Label& item) {
  form.shell.LogAction(item.Name(), true, QStringLiteral("DOUBLE_CLICK"));
  // Read by the picture dialog of the background items: ask again.
  form.AnimationPassCounter = 2;
  RunItem(item);
}

void Dialog::Label51_DblClick() {
  form.shell.LogAction(form.Label51.Name(), false, QStringLiteral("DOUBLE_CLICK"));
  if (SectionShown() != 1) return;
  if (SectionPage[1] == 1) {
    form.AnimationPassCounter = 2;
    // The start/stop item's double click: its road takes the place of the
    // click's that waits. A show runs only where a preview shows it: when
    // the road comes after the dialog has closed (a refused picture's
    // notice closes it), nothing is asked and nothing starts.
    form.appearance.InTurn(ItemHandler(form.Label51), [this] {
      if (form.appearance.SlidePreviewShown()) form.appearance.SlideShowOpenPicture();
    });
    return;
  }
  if (SectionPage[1] != 4) return;

  // The underline option follows the caption the item shows; then the item
  // and the inset row that shows the same option are captioned from the
  // option, so the two copies agree.
  SupMenuHoverUnderline = form.Label51.Caption() != QStringLiteral("Подчёркивать");
  auto& targets = form.insets.CaptionTarget;
  targets = {&form.Label51, &form.Label52, &form.Label53, &form.Label54};
  LabelCaptionsMenu14_1();
  form.Label51.SetFontUnderline(SupMenuHoverUnderline);
  const QString& insetRow = form.Label42.Caption();
  if (insetRow == QStringLiteral("Подчёркивать") || insetRow == QStringLiteral("Не подчёркивать")) {
    targets = {&form.Label42, &form.Label43, &form.Label44, &form.Label45};
    LabelCaptionsMenu14_1();
  }
}

void Dialog::DialogLabel_DragDrop(forms::Label& label, float x, float y) {
  DragTargetName = label.Name().toUpper();
  ActiveLabel = &label;
  DropTargetFrame = dynamic_cast<forms::Frame*>(label.Container());
  DropX = WholeTwips(x);
  DropY = WholeTwips(y);
  SecondMenuLabelDragDrop();
}

}  // namespace dialog
