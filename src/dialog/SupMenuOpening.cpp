// Opening and closing the drop-down dialog beside its section header, both
// as loops that process pending events and change the dialog a little on
// every pass, and the header click's rule for opening, closing or moving it.
// Both run skipping failed statements: a failing property never stops an
// opening or a closing halfway.

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "forms/PassLoop.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

namespace {

int WidthStep(int dropSpeed) { return 60 / SpeedDivisor(dropSpeed); }

double HeightStep(double fullHeight, int dropSpeed) {
  return std::floor(60.0 / OpenWidth * fullHeight / SpeedDivisor(dropSpeed));
}

// The number of width steps of a full opening, unrounded.
double SlideDivisor(int dropSpeed) { return OpenWidth / (60.0 / SpeedDivisor(dropSpeed)); }

}  // namespace

forms::PassLoop Dialog::SlidePasses(quint64 generation, qint64& passes) {
  // Every pass is a step; a newer opening or closing started from inside a
  // pass (the end of the text, a notice arrow, Escape, the tray) takes over.
  return forms::PassLoop(form, passes, OpenWidth - ClosedSize, WidthStep(DropSpeed),
                         [this, generation] { return SupMenuGeneration != generation; });
}

void Dialog::SecondMenuItems() {
  const int s = form.panel.CurrentSection;
  if (s < 1 || s > SectionCount) return;
  form.panel.CurrentSectionHeader = form.panel.Sections(s).header;
  SupMenuTargetLeft = SupMenuLeft[s];
  SupMenuTargetTop = SupMenuTop[s];
  if (!SupMenuMoved[s]) {
    SupMenuTop[s] = WholeTwips(AnchorTop(form));
    SupMenuTargetTop = SupMenuTop[s];
  }
  const int page = SectionPage[s];
  if (page >= 1 && page <= PagesPerSection) ShowPage(s, page);
  SupMenuSection = s;
}

void Dialog::ShowSupMenu() {
  Form1& f = form;
  const quint64 generation = ++SupMenuGeneration;
  Skip([&] { f.Picture6.SetLeft(AnchorLeft(f)); });
  Skip([&] { f.Picture6.SetBackColor(f.Picture7.BackColor()); });
  f.AnimationPassCounter = 0;
  // A reading that runs when the dialog opens is placed again when it
  // closes, whether the dialog pauses it or lets it run on.
  if (f.ReadTimer.Enabled()) f.reading.ReadingPausedByDialog = true;
  Skip([&] { f.reading.StopStartReadText(); });
  Skip([&] { HideInformationLabels(); });
  Skip([&] { HideMenuElements(); });

  // The notice panel slides in first; whatever runs meanwhile may close the
  // dialog again, and then this opening is over.
  QPointer<QWidget> window = f.Widget();
  Skip([&] { f.panel.HideErrorText(); });
  if (window.isNull() || SupMenuGeneration != generation) return;

  // The log-in section withdraws the notice that asked for a log-in.
  if (f.panel.CurrentSection == 5 && f.panel.NoticeCode[2] == taskpanel::LogInNeededNotice) {
    f.panel.NoticeArmed[2] = false;
    Skip([&] { f.Picture31.SetVisible(false); });
  }
  Skip([&] { SecondMenuItems(); });
  Skip([&] { SecondMenuItemsVisibility(); });
  Skip([&] { f.reading.SupMenuReadCaption(); });
  Skip([&] { f.Picture6.SetVisible(true); });

  const int speed = DropSpeed;
  const double widthStep = WidthStep(speed);
  const double heightStep = HeightStep(SupMenuHeight, speed);
  const double divisor = SlideDivisor(speed);
  forms::PictureBox& p6 = f.Picture6;
  qint64 passCount = 0;
  forms::PassLoop passes = SlidePasses(generation, passCount);
  while (p6.Width() < OpenWidth) {
    if (!passes.Turn()) break;
    passes.Stepped();
    Skip([&] { p6.SetWidth(p6.Width() + widthStep); });
    Skip([&] { p6.SetHeight(p6.Height() + heightStep); });
    if (!SupMenuMoveLocked) {
      // Slides from the anchor towards the saved place.
      Skip([&] { p6.SetLeft(p6.Left() + (SupMenuTargetLeft - AnchorLeft(f)) / divisor); });
      Skip([&] { p6.SetTop(p6.Top() + (SupMenuTargetTop - AnchorTop(f)) / divisor); });
      if (p6.Top() < 120) Skip([&] { p6.SetTop(120); });
    }
    if (f.panel.DialogOpensLeft) {
      if (p6.Left() > RightLimit(f)) Skip([&] { p6.SetLeft(RightLimit(f)); });
    } else if (p6.Left() < AnchorLeft(f)) {
      Skip([&] { p6.SetLeft(AnchorLeft(f)); });
    }
    if (p6.Top() + p6.Height() > f.Height() - 120) Skip([&] { p6.SetTop(BottomLimit(f)); });
  }
  if (passes.Stopped()) return;

  // Final placement: also after a loop that could not reach the full width.
  Skip([&] { p6.SetWidth(OpenWidth); });
  Skip([&] { p6.SetHeight(SupMenuHeight); });
  if (!f.panel.DialogOpensLeft && AnchorLeft(f) > SupMenuTargetLeft) SupMenuTargetLeft = WholeTwips(AnchorLeft(f));
  if (f.panel.DialogOpensLeft && SupMenuTargetLeft > RightLimit(f)) SupMenuTargetLeft = WholeTwips(RightLimit(f));
  if (!SupMenuMoveLocked) {
    Skip([&] { p6.SetLeft(SupMenuTargetLeft); });
    Skip([&] { p6.SetTop(SupMenuTargetTop); });
  }
  if (p6.Top() + p6.Height() > f.Height() - 120)
    Skip([&] { p6.SetTop(BottomLimit(f)); });
  else if (SupMenuMoveLocked)
    Skip([&] { p6.SetTop(AnchorTop(f)); });
  if (p6.Top() + p6.Height() > f.Height() - 120) Skip([&] { p6.SetTop(BottomLimit(f)); });

  if (!f.ModifyPictureTimer.Enabled() && !f.SlideShowTimer.Enabled()) {
    Skip([&] { f.Picture16.Cls(); });
    Skip([&] { f.Picture17.Cls(); });
  }
  Skip([&] { f.Label5.SetVisible(true); });
  Skip([&] { f.Picture7.SetVisible(true); });
  Skip([&] { f.Picture8.SetVisible(true); });
  Skip([&] { p6.SetBackColor(static_cast<forms::Colour>(SupMenuTitleBackColor.AsLong())); });
  Skip([&] { f.Label5.SetLeft((p6.Width() - f.Label5.Width()) / 2); });
  Skip([&] { f.reading.SupMenuReadCaption(); });
  Skip([&] { f.reading.StopStartReadText(); });
}

void Dialog::HideSupMenu() {
  Form1& f = form;
  const quint64 generation = ++SupMenuGeneration;
  forms::PictureBox& p6 = f.Picture6;
  Skip([&] { f.Picture7.SetVisible(false); });
  Skip([&] { f.Picture8.SetVisible(false); });
  Skip([&] { p6.SetBackColor(f.Picture7.BackColor()); });
  Skip([&] { f.Label5.SetVisible(false); });
  f.AnimationPassCounter = 0;
  // A slide show whose only preview was in the dialog stops with it, and
  // the inset's start/stop row says so.
  f.appearance.StopSlideShowUnlessPreviewShown();

  const int speed = DropSpeed;
  const double widthStep = WidthStep(speed);
  const double heightStep = HeightStep(SupMenuHeight, speed);
  const double divisor = SlideDivisor(speed);
  qint64 passCount = 0;
  forms::PassLoop passes = SlidePasses(generation, passCount);
  while (p6.Width() > ClosedSize) {
    if (!passes.Turn()) break;
    passes.Stepped();
    Skip([&] { p6.SetWidth(p6.Width() - widthStep); });
    Skip([&] { p6.SetHeight(p6.Height() - heightStep); });
    if (p6.Left() != AnchorLeft(f))
      Skip([&] { p6.SetLeft(p6.Left() - (SupMenuTargetLeft - AnchorLeft(f)) / divisor); });
    if (p6.Top() != AnchorTop(f)) Skip([&] { p6.SetTop(p6.Top() - (SupMenuTargetTop - AnchorTop(f)) / divisor); });
    // While the dialog at its anchor would not fit above the window's
    // bottom, the shrinking dialog keeps its bottom inside.
    if (SupMenuSwitching && BottomLimit(f) < AnchorTop(f) && AnchorTop(f) > p6.Top())
      Skip([&] { p6.SetTop(BottomLimit(f)); });
    if (!f.panel.DialogOpensLeft) {
      if (AnchorLeft(f) > p6.Left()) Skip([&] { p6.SetLeft(AnchorLeft(f)); });
    } else if (RightLimit(f) > p6.Left()) {
      Skip([&] { p6.SetLeft(RightLimit(f)); });
    }
  }
  if (passes.Stopped()) return;

  // Closed: also after a loop that could not shrink it all the way.
  Skip([&] { p6.SetWidth(ClosedSize); });
  Skip([&] { p6.SetHeight(ClosedSize); });
  Skip([&] { p6.SetVisible(false); });
  Skip([&] { p6.SetBackColor(static_cast<forms::Colour>(SupMenuTitleBackColor.AsLong())); });
  Skip([&] { p6.SetTop(AnchorTop(f)); });
  SupMenuSection = 0;
  Skip([&] { f.Label23.SetVisible(false); });
  Skip([&] { SecondMenuSetColor_111(); });
  Skip([&] { SecondMenuSetColor_112(); });
  Skip([&] { SecondMenuSetColor_113(); });
  Skip([&] { SecondMenuSetColor_114(); });
  Skip([&] { HideInformationLabels(); });
  // A resume clears the flag; the second call resumes a reading whose first
  // call only cleared a one-shot guard.
  if (f.reading.ReadingPausedByDialog) Skip([&] { f.reading.TextPosition(); });
  if (f.reading.ReadingPausedByDialog) Skip([&] { f.reading.TextPosition(); });
  Skip([&] { f.reading.SupMenuReadCaption(); });
}

void Dialog::ShowHideSupMenu() {
  Form1& f = form;
  const int shown = SupMenuSection;
  const bool wasOpen = f.Picture6.Width() > ClosedSize;
  const int clicked = f.panel.CurrentSection;
  SupMenuSwitching = clicked == shown;

  if (static_cast<float>(f.Picture6.Top()) == static_cast<float>(AnchorTop(f))) {
    // The dialog stands at the clicked header.
    if (wasOpen)
      HideSupMenu();
    else
      ShowSupMenu();
    return;
  }

  // The dialog belongs to another header, or the user has dragged it away:
  // it closes towards the header it belongs to and moves to the clicked one.
  PreviousSectionHeader = f.panel.CurrentSectionHeader;
  if (shown >= 1 && shown <= SectionCount) f.panel.CurrentSectionHeader = f.panel.Sections(shown).header;
  SupMenuSwitching = true;
  QPointer<QWidget> window = f.Widget();
  const quint64 before = SupMenuGeneration;
  HideSupMenu();
  // Something that ran during the closing opened or closed the dialog
  // itself: that wins over this click.
  if (window.isNull() || SupMenuGeneration != before + 1) return;
  f.panel.CurrentSectionHeader = PreviousSectionHeader;
  f.Picture6.SetTop(AnchorTop(f));
  // The clicked section's own dialog, dragged away, only closes; a closed
  // dialog opens at the clicked header.
  if (!wasOpen || clicked != shown) ShowSupMenu();
}

}  // namespace dialog
