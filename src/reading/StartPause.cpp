// Starting, pausing and resuming the reading of the open text, the two
// items of page 3.2 that control it, and the records of why a reading was
// paused, which decide whether it comes back by itself.

#include "dialog/DialogCalls.h"
#include "dialog/SupMenuSettings.h"
#include "mainwindow/Form1.h"
#include "reading/ItemCaptions.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace reading {

namespace {

void Recaption(forms::Label& label, const QString& from, const QString& to) {
  if (label.Caption() == from) label.SetCaption(to);
}

}  // namespace

void Reading::EnableReadingTimers(bool enabled) {
  form.ReadTimer.SetEnabled(enabled);
  form.LocalTimeTimer.SetEnabled(enabled);
  form.TotalTimeTimer.SetEnabled(enabled);
  // The inset's pause row names what a click on it does now: every start,
  // pause, resume and end of a reading passes here.
  SupMenuReadCaption();
}

void Reading::StartReadingParam() {
  if (!TextOpen) return;
  if (dialog::Settings(form).SupMenuHideOnReading) dialog::HideSupMenu(form);
  if (form.panel.NoticeCode[3] == taskpanel::EndOfTextNotice) {
    form.Picture32.SetVisible(false);
    form.panel.NoticeArmed[3] = false;
  }
  EnableReadingTimers(true);
  CentralTextPosition();
  TextPosition();
  ReadingPausedByDialog = false;
}

void Reading::StopReading() {
  EnableReadingTimers(false);
  // The text's reading time stays until another text is opened.
  if (ReadingPaused) {
    // A paused text stays on the screen; a closed one never comes back.
    if (TextOpen) ShowTextWindow();
    Recaption(form.Label22, PauseItem, ResumeItem);
    SupMenuReadCaption();
  } else if (!TextOpen) {
    Recaption(form.Label16, CloseItem, OpenItem);
    Recaption(form.Label20, CloseItem, OpenItem);
  }
}

void Reading::StopStartReadText() {
  if (!dialog::Settings(form).SupMenuPausesReading) return;
  if (form.ReadTimer.Enabled()) {
    ReadingWasRunning = true;
    ReadingPausedByDialog = true;
  } else {
    ReadingWasRunning = false;
  }
  StopReading();
  if (TextOpen) ReadingPaused = true;
}

void Reading::SupMenuReadCaption() {
  const QString& caption = form.Label32.Caption();
  if (caption != ResumeItem && caption != PauseItem) return;
  form.Label32.SetCaption(form.ReadTimer.Enabled() ? PauseItem : ResumeItem);
}

void Reading::Resume() {
  EnableReadingTimers(true);
  SupMenuReadCaption();
  Recaption(form.Label22, ResumeItem, PauseItem);
  ReadingPaused = false;
  ReadingPausedByDialog = false;
  // The record has served; an older one must not resume a later pause.
  ReadingWasRunning = false;
}

void Reading::OpenMenu1316TMN2() {
  WithdrawEndOfTextNotice();
  if (!TextOpen) {
    SelectReadingFrom();
    return;
  }
  Recaption(form.Label16, CloseItem, OpenItem);
  Recaption(form.Label20, CloseItem, OpenItem);
  StopReading();
  TextOpen = false;
  TextEndShown = false;
  // Nothing of the closed text may resume: neither the user's pause nor
  // the dialog's.
  ReadingPaused = ReadingPausedByDialog = ReadingWasRunning = false;
  form.Label19.SetCaption(QString());
  Recaption(form.Label22, PauseItem, ResumeItem);
  SupMenuReadCaption();
  HideTextWindow();
}

void Reading::OpenMenu1322TMN2() {
  WithdrawEndOfTextNotice();
  if (!TextOpen) {
    SelectReadingFrom();
    return;
  }
  if (ReadingPaused) {
    Resume();
    if (dialog::Settings(form).SupMenuHideOnReading) dialog::HideSupMenu(form);
    return;
  }
  StopReading();
  SupMenuReadCaption();
  Recaption(form.Label22, PauseItem, ResumeItem);
  ReadingPaused = true;
  // The user's pause holds until the user resumes: neither an older record
  // of a running reading nor a dialog open over it brings it back.
  ReadingWasRunning = false;
  ReadingPausedByDialog = false;
}

void Reading::PauseForPanelMove() {
  if (!form.ReadTimer.Enabled()) return;
  ReadingPaused = true;
  ReadingWasRunning = true;
  StopReading();
}

}  // namespace reading
