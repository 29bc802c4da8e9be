// The page builders: one routine puts any page of the catalogue into the
// dialog's fixed set of controls. Nothing is created; the title, links and
// frames are re-captioned, the frames and items moved to the page's places,
// and the page's bars, boxes and marks set up.

#include <cmath>

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

namespace {

constexpr double RowTop[] = {0, 480, 960};
// Between the bottom of the lowest frame and the bottom of the dialog.
constexpr double BelowLastFrame = 1365;
// Between the dialog's height and its page body's height.
constexpr double AboveBody = 1140;

}  // namespace

void Dialog::ShowPage(int section, int pageNumber) {
  const MenuPage* page = FindPage(section, pageNumber);
  if (!page) return;

  form.Label5.SetCaption(Text(Section(section).title));
  form.Label13.SetCaption(Text(page->links[1]));
  form.Label14.SetCaption(Text(page->links[2]));
  form.Label15.SetCaption(Text(page->links[0]));

  for (int number = 1; number <= FramesPerPage; ++number)
    if (const MenuFrame* frame = FindFrame(*page, number)) BuildFrame(*page, *frame);

  // The condition is read again here: the state captions of page 3.1 load
  // the tilt option of the current mode while the page is built.
  const int heightFrame = Holds(page->condition) ? page->heightFrame : page->heightFrameOtherwise;
  const forms::Frame& lowest = FrameControl(heightFrame);
  SupMenuHeight = static_cast<qint16>(std::lround(lowest.Top() + lowest.Height() + BelowLastFrame));
  form.Picture7.SetHeight(SupMenuHeight - AboveBody);
  form.Label6.SetCaption(Text(page->title));

  if (page->preview != PreviewRule::Keep) form.Picture12.SetVisible(page->preview == PreviewRule::Show);
  if (section == 3 && (pageNumber == 1 || pageNumber == 3)) LoadModeValuesOnBars(pageNumber);
}

void Dialog::BuildFrame(const MenuPage& page, const MenuFrame& frame) {
  forms::Frame& control = FrameControl(frame.number);
  const bool condition = Holds(page.condition);
  if (!condition && frame.onlyMovedOtherwise) {
    control.SetTop(frame.placeOtherwise.top);
    control.SetVisible(false);
    return;
  }

  const Place& place = condition ? frame.place : frame.placeOtherwise;
  control.SetTop(place.top);
  control.SetHeight(place.height);
  control.SetCaption(Text(frame.caption));

  bool hasStateItems = false;
  for (const MenuItem& item : frame.items) {
    // The tilt item names the current mode's kind of angle: load it first.
    if (item.when == Setting::ConstantTiltAngle) {
      const int mode = form.reading.ReadingMode;
      if (mode >= 1 && mode <= reading::ModeCount)
        form.reading.ConstantTiltAngle = form.reading.ConstantTiltAngleByMode[mode] != 0;
    }
    forms::Label& label = ItemLabel(item.label);
    if (item.stateTarget > 0) {
      form.insets.CaptionTarget.at(item.stateTarget - 1) = &label;
      hasStateItems = true;
    } else {
      label.SetCaption(CaptionOf(item));
    }
    // The pause item's copy in the inset follows the reading's timer while
    // a text is open.
    if (item.when == Setting::ReadingRuns && form.reading.TextOpen) form.reading.SupMenuReadCaption();
    label.SetTop(RowTop[item.row]);
  }

  if (frame.mark != Choice::None) {
    const int chosen = ChoiceValue(frame.mark);
    for (const MenuItem& item : frame.items)
      if (item.markValue != 0 && item.markValue == chosen)
        ItemLabel(item.label).SetForeColor(SupMenuHighlightColor.AsLong());
  }
  for (const MenuItem& item : frame.items)
    if (item.companion != Companion::None) SetUpCompanion(item.companion);
  SetUpCompanion(frame.fill);
  if (hasStateItems) RunStateCaptions(page.stateCaptions);

  switch (frame.shown) {
    case Shown::Always: control.SetVisible(true); break;
    case Shown::Never: control.SetVisible(false); break;
    case Shown::WhileCondition: control.SetVisible(condition); break;
  }
}

bool Dialog::Holds(Setting setting) const {
  const reading::Reading& reading = form.reading;
  const shell::Shell& shell = form.shell;
  switch (setting) {
    case Setting::None: return true;
    case Setting::WallpaperRemoved: return form.appearance.WallpaperRemoved;
    case Setting::InsetHeightWatchOff: return form.panel.InsetHeightWatchOff;
    case Setting::TaskPanelOnRight: return form.panel.TaskPanelOnRight;
    case Setting::AuthorizationHeaderOpen: return !shell.AuthorizationHeaderClosed;
    case Setting::EntryPasswordSet: return shell.EntryPasswordSet;
    case Setting::AskPasswordOnSettingsChange: return shell.AskPasswordOnSettingsChange;
    case Setting::ReportStartupFailures: return shell.ReportStartupFailures;
    case Setting::ErrorReportSent: return shell.ErrorReportSent;
    case Setting::ConstantTiltAngle: return reading.ConstantTiltAngle;
    case Setting::TiltedText: return reading.TiltedText;
    case Setting::ReadingModeIsThree: return reading.ReadingMode == 3;
    case Setting::TextOpen: return reading.TextOpen;
    case Setting::ReadingRuns: return reading.TextOpen && !reading.ReadingPaused;
    case Setting::FileEverOpened: return reading.FileEverOpened;
  }
  return false;
}

int Dialog::ChoiceValue(Choice choice) const {
  switch (choice) {
    case Choice::None: return 0;
    case Choice::BackgroundModeChoice: return form.appearance.BackgroundModeChoice;
    case Choice::SlideShowTransition: return form.appearance.SlideShowTransition;
    case Choice::ReadingMode: return form.reading.ReadingMode;
    case Choice::TextSource: return form.reading.TextSource;
  }
  return 0;
}

QString Dialog::CaptionOf(const MenuItem& item) const {
  if (!Holds(item.when)) return Text(item.captionOff);
  return Text(item.caption) + ComposedText(item.composed);
}

QString Dialog::ComposedText(Composed composed) const {
  const reading::Reading& reading = form.reading;
  const shell::Shell& shell = form.shell;
  auto minutesAndSeconds = [](int minutes, int seconds) {
    return QString::number(minutes) + QStringLiteral(" м ") + QString::number(seconds) + QStringLiteral(" с");
  };
  switch (composed) {
    case Composed::None: return {};
    case Composed::CharsReadInText: return reading.CharsReadInTextDisplay;
    case Composed::CharsReadTotal: return reading.CharsReadTotalDisplay;
    case Composed::TimeInText: return minutesAndSeconds(reading.TextReadMinutes, reading.TextReadSeconds);
    case Composed::TimeTotal: return minutesAndSeconds(reading.TotalReadMinutes, reading.TotalReadSeconds);
    case Composed::FileSize: return reading.TextLength.AsText();
    case Composed::FileName:
      // Long names are cut so that the line stays within the frame.
      if (reading.TextDisplayName.size() <= 10) return reading.TextDisplayName;
      return reading.TextDisplayName.left(5) + QStringLiteral(" ...");
    case Composed::FailureDate:
      return shell.FailureDay + shell.FailureMonth + shell.FailureYear + QStringLiteral(" в ") + shell.FailureTime +
             QStringLiteral(" ...");
  }
  return {};
}

forms::Label& Dialog::ItemLabel(const char* name) const { return form.Get<forms::Label>(Text(name)); }

forms::Frame& Dialog::FrameControl(int number) const {
  forms::Frame* frames[] = {&form.Frame1, &form.Frame2, &form.Frame3, &form.Frame4};
  return *frames[number - 1];
}

}  // namespace dialog
