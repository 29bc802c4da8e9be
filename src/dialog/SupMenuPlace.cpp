// Where the dialog stands: dragged by its grip and dropped on the window or
// on one of its own controls, pulled back inside the window's margins, saved
// as the place of the section it shows, and kept level with its header while
// the task panel restacks.

#include <vector>

#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

void Dialog::SupMenuPosition() {
  Form1& f = form;
  forms::PictureBox& p6 = f.Picture6;
  if (!f.panel.TaskPanelOnRight) {
    // Not over the panel, and inside the window's right edge.
    if (AnchorLeft(f) > p6.Left()) p6.SetLeft(AnchorLeft(f));
    if (f.Width() - p6.Width() - 120 < p6.Left()) p6.SetLeft(f.Width() - p6.Width() - 120);
  } else {
    if (p6.Left() < 120) p6.SetLeft(120);
    if (RightLimit(f) < p6.Left()) p6.SetLeft(RightLimit(f));
  }
  if (p6.Top() < 120) p6.SetTop(120);
  if (BottomLimit(f) < p6.Top()) p6.SetTop(BottomLimit(f));
  f.panel.SupMenuDragging = false;
  f.Label5.SetForeColor(static_cast<forms::Colour>(SupMenuTitleForeColor.AsLong()));

  // The place belongs to the section the dialog shows.
  const int s = SupMenuSection;
  if (s >= 1 && s <= SectionCount) {
    SupMenuLeft[s] = WholeTwips(p6.Left());
    SupMenuTop[s] = WholeTwips(p6.Top());
    SupMenuMoved[s] = true;
    SupMenuTargetLeft = SupMenuLeft[s];
    SupMenuTargetTop = SupMenuTop[s];
  }
  SupMenuCurrentPosition();
}

void Dialog::SupMenuCurrentPosition() {
  Form1& f = form;
  forms::PictureBox& p6 = f.Picture6;
  const forms::PictureBox* header = f.panel.CurrentSectionHeader ? f.panel.CurrentSectionHeader : &f.Picture2;
  // Every sum is taken as a single-precision number before it is compared.
  auto single = [](double value) { return static_cast<float>(value); };
  const float anchorTop = single(AnchorTop(f));
  // Not above section 2's header (so never at section 1's), fits above the
  // window's bottom at its anchor, and stands right at a left-docked panel.
  const bool follows = single(f.Picture3.Top() + f.Picture1.Top() - 120) <= single(p6.Top()) &&
                       single(f.Height() - p6.Height() - 240) >= single(header->Top() + f.Picture1.Top()) &&
                       single(p6.Left()) == single(AnchorLeft(f));
  if (follows) {
    p6.SetTop(anchorTop);
    if (single(p6.Top() + p6.Height()) > single(f.Height() - 120)) p6.SetTop(BottomLimit(f));
  }
  f.Picture36.SetTop(anchorTop);
}

void Dialog::MoveDialogByDrop(const std::vector<const forms::Control*>& chain, double x, double y) {
  bool complete = true;
  for (const forms::Control* link : chain) complete = complete && link;
  if (form.panel.SupMenuDragging && complete) {
    double left = x - SupMenuGrabX;
    double top = y - SupMenuGrabY;
    for (const forms::Control* link : chain) {
      left += link->Left();
      top += link->Top();
    }
    form.Picture6.SetLeft(left);
    form.Picture6.SetTop(top);
    SupMenuPosition();
  }
  form.panel.FrameDragOverFalse();
}

void Dialog::SecondMenuFrameDragDrop() {
  form.shell.LogDrop(DragTargetName);
  MoveDialogByDrop({&form.Picture6, &form.Picture7, DropTargetFrame}, DropX, DropY);
}

void Dialog::SecondMenuLabelDragDrop() {
  form.shell.LogDrop(DragTargetName);
  MoveDialogByDrop({&form.Picture6, &form.Picture7, DropTargetFrame, ActiveLabel}, DropX, DropY);
}

void Dialog::SecondMenuLabelDragDropText() {
  form.shell.LogDrop(DragTargetName);
  MoveDialogByDrop({&form.Picture6, &form.Picture7, DropTargetFrame, DropTargetTextBox}, DropX, DropY);
}

void Dialog::SecondMenuChooseItemLabelDragDrop() {
  form.shell.LogDrop(DragTargetName);
  MoveDialogByDrop({&form.Picture6, &form.Picture7, &form.Picture8, ActiveLabel}, DropX, DropY);
}

void Dialog::GripMouseMove(float x, float y) {
  if (!Label49Hovered) {
    LabelMouseMove();
    form.Label49.SetHeight(SupMenuHeight);
    Label49Hovered = true;
  }
  SupMenuGrabX = WholeTwips(x);
  SupMenuGrabY = WholeTwips(y);
}

void Dialog::GripDragOver(forms::Control& source) {
  form.shell.LogAction(QStringLiteral("Label49"), false, QStringLiteral("DRAG_OVER"));
  // Only the grip itself drags the dialog: another dragged control passing
  // over the grip stays what it is.
  const taskpanel::TaskPanel& panel = form.panel;
  bool otherDrag = panel.TextLabelDragged;
  for (int frame = 1; frame <= 4; ++frame) otherDrag = otherDrag || panel.PageFrameDragged[frame];
  if (&source != &form.Label49 || otherDrag) return;
  form.panel.SupMenuDragging = true;
  form.Label5.SetForeColor(static_cast<forms::Colour>(SupMenuTitleHighlightColor.AsLong()));
}

void Dialog::GripDragEnded() {
  // Wherever the grip was dropped (also where no drop handler moves the
  // dialog) the drag is over.
  form.panel.FrameDragOverFalse();
  form.Label5.SetForeColor(static_cast<forms::Colour>(SupMenuTitleForeColor.AsLong()));
}

void Dialog::WirePlacement() {
  Form1& f = form;
  f.Label49.MouseMove = [this](int, int, float x, float y) { GripMouseMove(x, y); };
  f.Label49.DragOver = [this](forms::Control& source, float, float, int) { GripDragOver(source); };
  f.Label49.DragEnded = [this] { GripDragEnded(); };

  // The dialog's own drop targets: each logs its name and moves the dialog
  // by the containers from the dialog down to it.
  struct DropTarget {
    forms::Control* target;
    std::vector<const forms::Control*> chain;
  };
  const DropTarget targets[] = {
      {&f.Label49, {&f.Picture6}},
      {&f.Picture7, {&f.Picture6, &f.Picture7}},
      {&f.Picture8, {&f.Picture6, &f.Picture7, &f.Picture8}},
      {&f.Picture12, {&f.Picture6, &f.Picture7, &f.Frame3, &f.Picture12}},
      {&f.Picture17, {&f.Picture6, &f.Picture7, &f.Frame3, &f.Picture12, &f.Picture17}},
  };
  for (const DropTarget& t : targets) {
    t.target->DragDrop = [this, t](forms::Control&, float x, float y) {
      form.shell.LogAction(t.target->Name(), false, QStringLiteral("DRAG_DROP"));
      MoveDialogByDrop(t.chain, x, y);
    };
  }
  // The page frames hand their drops to the common frame routine.
  forms::Frame* frames[] = {&f.Frame1, &f.Frame2, &f.Frame3, &f.Frame4};
  for (int k = 0; k < 4; ++k) {
    forms::Frame* frame = frames[k];
    frame->DragDrop = [this, frame, k](forms::Control&, float x, float y) {
      DragTargetName = QStringLiteral("FRAME%1").arg(k + 1);
      DropTargetFrame = frame;
      DropX = WholeTwips(x);
      DropY = WholeTwips(y);
      SecondMenuFrameDragDrop();
    };
  }
  // The page title is handled like the page links.
  f.Label6.DragDrop = [this](forms::Control&, float x, float y) {
    DragTargetName = QStringLiteral("LABEL6");
    ActiveLabel = &form.Label6;
    DropX = WholeTwips(x);
    DropY = WholeTwips(y);
    SecondMenuChooseItemLabelDragDrop();
  };
  RegisterDialogOptions();
}

}  // namespace dialog
