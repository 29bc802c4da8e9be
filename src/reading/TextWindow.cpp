// The text windows: the flat Label19 in its frame Shape1, and the tilted
// Picture29. Their place in the free area beside the task panel, the
// placement that also resumes a paused reading, and dragging them.

#include <QWidget>
#include <cmath>

#include "dialog/DialogCalls.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace reading {

// The frame doesn't follow the label by itself, so this has to run after anything that moves or
// resizes Label19.
void Reading::TextBorder() {
  form.Shape1.Move(form.Label19.Left(), form.Label19.Top(), form.Label19.Width(), form.Label19.Height());
}

// Centres the flat window in the width left beside the panel. With the panel on the left, a form
// 12000 wide, a panel of 3000 and a label of 4000, the left edge is (12000 - 3000 - 360 - 4000) /
// 2 + 3240 = 5560.
void Reading::CentralTextPosition() {
  const double panel = form.Picture1.Width();
  const double offset = form.panel.TaskPanelOnRight ? TextMargin : panel + 240;
  form.Label19.SetLeft((form.Width() - panel - 360 - form.Label19.Width()) / 2 + offset);
  form.Label19.SetTop((form.Height() - form.Label19.Height()) / 2);
  TextBorder();
}

void Reading::ShowTextWindow() {
  form.Label19.SetVisible(!TiltedText);
  form.Shape1.SetVisible(!TiltedText && ShowLimiter);
  form.Picture29.SetVisible(TiltedText);
}

void Reading::HideTextWindow() {
  form.Label19.SetVisible(false);
  form.Shape1.SetVisible(false);
  form.Picture29.SetVisible(false);
}

// Places the window, then decides whether a paused reading comes back. The three flags cleared at
// the end each count for one call only, even when no text is open.
void Reading::TextPosition() {
  // Only an open text has a window to place.
  if (TextOpen && (ReadingPaused || ReadingPausedByDialog || form.ReadTimer.Enabled())) {
    KeepInFreeArea(TiltedText ? static_cast<forms::Control&>(form.Picture29) : form.Label19);
    ShowTextWindow();

    // A pause made by the user leaves ReadingWasRunning false, so placing the window doesn't end
    // it; a pause for a panel move leaves it true and does resume. A dialog's pause isn't lifted
    // by the call that follows a drop.
    const bool resume = (ReadingPaused && !form.panel.TextLabelDragged && ReadingWasRunning) || ResumeAfterTextDrag ||
                        (ReadingPausedByDialog && !TextJustDropped);
    if (resume && !NoResumeOnce) Resume();
    TextBorder();
  }
  ResumeAfterTextDrag = false;
  NoResumeOnce = false;
  TextJustDropped = false;
}

// DragOver can arrive many times in one drag. Starting again would find ReadTimer already stopped
// and record that nothing was being read.
bool Reading::AnyDragInProgress() const {
  const taskpanel::TaskPanel& panel = form.panel;
  for (int frame = 1; frame <= 4; ++frame)
    if (panel.PageFrameDragged[frame]) return true;
  return panel.SupMenuDragging || panel.TextLabelDragged || panel.TiltedTextDragged;
}

void Reading::BeginTextWindowDrag() {
  textDragOpen_ = true;
  if (TextOpen) {
    // The timer's state must be taken before StopReading switches it off.
    ResumeAfterTextDrag = ReadingWasRunning = form.ReadTimer.Enabled();
    // Set before StopReading, which then takes its paused branch and keeps the window on the
    // screen.
    ReadingPaused = true;
    StopReading();
  }
  TextJustDropped = false;
}

void Reading::Label19_MouseMove(float X, float Y) {
  dialog::LabelMouseMove(form);
  TextGrabX = static_cast<int>(std::lround(X));
  TextGrabY = static_cast<int>(std::lround(Y));
}

void Reading::Picture29_MouseMove(float X, float Y) {
  dialog::LabelMouseMove(form);
  TiltedGrabX = static_cast<int>(std::lround(X));
  TiltedGrabY = static_cast<int>(std::lround(Y));
}

void Reading::Label19_DragOver() {
  form.shell.LogAction(QStringLiteral("Label19"), false, QStringLiteral("DRAG_OVER"));
  if (AnyDragInProgress()) return;
  BeginTextWindowDrag();
  form.panel.TextLabelDragged = true;
}

void Reading::Picture29_DragOver() {
  form.shell.LogAction(QStringLiteral("Picture29"), false, QStringLiteral("DRAG_OVER"));
  if (AnyDragInProgress()) return;
  form.panel.TiltedTextDragged = true;
  BeginTextWindowDrag();
  form.Shape1.SetVisible(false);
  form.Label19.SetVisible(false);
  form.Picture29.SetVisible(true);
}

// Clearing textDragOpen_ keeps TextWindowDragEnded from placing the window a second time.
// TextLabelDragged goes before TextPosition, whose first resume condition needs it false.
void Reading::DropTextWindow(forms::Control& window, double left, double top) {
  window.Move(left, top);
  textDragOpen_ = false;
  form.panel.TextLabelDragged = false;
  TextJustDropped = true;
  TextPosition();
}

void Reading::Label19_DragDrop(float X, float Y) {
  form.shell.LogAction(QStringLiteral("Label19"), false, QStringLiteral("DRAG_DROP"));
  // The grabbed point lands under the pointer: left 3000, grabbed at 200 and dropped at 700 gives
  // 3500.
  if (form.panel.TextLabelDragged)
    DropTextWindow(form.Label19, form.Label19.Left() - TextGrabX + X, form.Label19.Top() - TextGrabY + Y);
  form.panel.FrameDragOverFalse();
}

void Reading::Picture29_DragDrop(float X, float Y) {
  form.shell.LogAction(QStringLiteral("Picture29"), false, QStringLiteral("DRAG_DROP"));
  if (form.panel.TiltedTextDragged)
    DropTextWindow(form.Picture29, form.Picture29.Left() - TiltedGrabX + X, form.Picture29.Top() - TiltedGrabY + Y);
  form.panel.FrameDragOverFalse();
}

void Reading::TextWindowDragEnded(forms::Control& window) {
  // A drag that no drop of a text window has placed (released over another
  // control or outside the window) ends as a drop does: the window goes
  // where its outline was let go, within the free area.
  if (textDragOpen_) {
    // The outline is measured in pixels, the window in twips. With no outline the window stays
    // put, but the drag is still closed below.
    if (const QWidget* outline = form.Drags().Outline())
      window.Move(forms::ToTwips(outline->x()), forms::ToTwips(outline->y()));
    textDragOpen_ = false;
    TextJustDropped = true;
    form.panel.TextLabelDragged = false;
    TextPosition();
  }
  form.panel.FrameDragOverFalse();
}

}  // namespace reading
