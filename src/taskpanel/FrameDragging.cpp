// The dialog's page frames as drag sources: a frame pressed and moved is
// dragged (the forms layer starts the drag), marks itself as the dragged
// frame, and tells in its tool tip whether it is pinned already. A drag
// ends with every drag flag cleared, wherever it was let go.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

const QString CanBeDragged = QStringLiteral("Этот раздел меню можно перетащить на панель задач");
const QString CopiedToPanel = QStringLiteral("Этот раздел меню скопирован на панель задач");

std::array<forms::Frame*, 4> PageFrames(Form1& form) {
  return {&form.Frame1, &form.Frame2, &form.Frame3, &form.Frame4};
}

}  // namespace

void TaskPanel::FrameMouseMove(int frame) {
  const auto frames = PageFrames(form);
  for (forms::Frame* each : frames) each->SetToolTipText(CanBeDragged);
  const int s = CurrentSection;
  if (s < 1 || s > SectionCount) return;
  const int p = form.dialog.SectionPage[s];
  if (p < 1 || p > 4) return;
  // The hovered frame's own flag: frames of a page may share a caption.
  if (PinnedFrameFlags(s, p, frame)) frames.at(frame - 1)->SetToolTipText(CopiedToPanel);
}

void TaskPanel::WireFrames() {
  const auto frames = PageFrames(form);
  for (int k = 1; k <= 4; ++k) {
    forms::Frame* frame = frames.at(k - 1);
    frame->DragOver = [this, frame, k](forms::Control& source, float, float, int) {
      form.shell.LogAction(frame->Name(), false, QStringLiteral("DRAG_OVER"));
      // Only the frame that is dragged marks itself; any other drag passing
      // over it (the dialog, a text window, another frame) leaves it alone.
      if (&source != frame) return;
      bool otherDrag = SupMenuDragging || TextLabelDragged || TiltedTextDragged;
      for (int other = 1; other <= 4; ++other) otherDrag = otherDrag || (other != k && PageFrameDragged[other]);
      if (!otherDrag) PageFrameDragged[k] = true;
    };
    frame->DragEnded = [this] { FrameDragOverFalse(); };
    frame->MouseMove = [this, frame, k](int, int, float, float) {
      bool& hovered = form.dialog.Hovered[*frame];
      if (hovered) return;
      form.dialog.LabelMouseMove();
      frame->SetMousePointer(0);
      form.dialog.DropTargetFrame = frame;
      FrameMouseMove(k);
      // Set after the reset, which clears every frame's flag.
      form.dialog.Hovered[*frame] = true;
    };
  }
}

}  // namespace taskpanel
