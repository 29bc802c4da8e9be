// What stands beside the items of a page: the scroll bars of the reading
// numbers with their value labels, the log-in boxes, the report box.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Palette.h"
#include "reading/Reading.h"
#include "shell/Shell.h"

namespace dialog {

namespace {

// While a builder ranges and loads a bar, its change handlers stay silent:
// a new range that no longer fits the value the bar still shows (the tilt
// angle and the characters per step share HScroll1) must not be stored as
// either parameter.
class MutedBar {
 public:
  explicit MutedBar(forms::HScrollBar& bar)
      : bar_(bar), change_(std::exchange(bar.Change, nullptr)), scroll_(std::exchange(bar.Scroll, nullptr)) {}
  ~MutedBar() {
    bar_.Change = std::move(change_);
    bar_.Scroll = std::move(scroll_);
  }
  MutedBar(const MutedBar&) = delete;
  MutedBar& operator=(const MutedBar&) = delete;

 private:
  forms::HScrollBar& bar_;
  std::function<void()> change_;
  std::function<void()> scroll_;
};

// Sets a bar to a stored value, brought into the bar's range first: a
// stored value outside it is shown at the nearest end and the build goes on.
void SetClamped(forms::HScrollBar& bar, int value) {
  bar.SetValue(std::clamp(value, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max())));
}

constexpr int BarLeft = 3840;
constexpr int BarWidth = 2160;
constexpr int BoxLeft = 3840;
constexpr int BoxWidth = 2700;
constexpr int TwipsPerPixel = 15;

}  // namespace

void Dialog::SetUpBar(forms::HScrollBar& bar, forms::Label& valueLabel, int min, int max, int largeChange,
                      int smallChange) {
  bar.SetLeft(BarLeft);
  bar.SetWidth(BarWidth);
  {
    MutedBar muted(bar);
    bar.SetMin(min);
    bar.SetMax(max);
    bar.SetLargeChange(largeChange);
    bar.SetSmallChange(smallChange);
  }
  bar.SetVisible(true);
  valueLabel.SetCaption(QString::number(bar.Value()));
  valueLabel.SetVisible(true);
}

void Dialog::SetUpCompanion(Companion companion) {
  switch (companion) {
    case Companion::None:
    case Companion::SlidePreview: return;
    case Companion::TiltAngleBar: SetUpBar(form.HScroll1, form.Label118, 0, 360, 10, 1); return;
    case Companion::CharsBar: SetUpBar(form.HScroll1, form.Label118, 10, 5000, 10, 1); return;
    case Companion::DelayBar: SetUpBar(form.HScroll3, form.Label121, 10, 5000, 10, 1); return;
    case Companion::WidthBar: {
      // The widest text window that fits beside the panel, in whole tens of
      // pixels; never below the bar's minimum, so that a narrow window
      // still gives a usable range.
      const double free = (form.Width() - form.Picture1.Width() - 360) / TwipsPerPixel;
      const int freeWidth = std::max(200, static_cast<int>(std::lround(free)) / 10 * 10);
      SetUpBar(form.HScroll6, form.Label123, 200, freeWidth, 10, 1);
      const double width = form.HScroll6.Value() * TwipsPerPixel;
      form.Label19.SetWidth(width);
      form.Picture28.SetWidth(width);
      form.Picture29.SetWidth(width + 120);
      form.Picture29.SetHeight(width + 120);
      form.Label124.SetWidth(form.Label19.Width());
      // The window in its new width is put back inside the free area.
      form.reading.TextPosition();
      return;
    }
    case Companion::WindowCountBar: {
      SetUpBar(form.HScroll8, form.Label117, 2, 10, 1, 1);
      MutedBar muted(form.HScroll8);
      SetClamped(form.HScroll8, form.reading.TextWindowCount);
      form.Label117.SetCaption(QString::number(form.HScroll8.Value()));
      return;
    }
    case Companion::NameBox:
      form.Text2.SetVisible(true);
      form.Text2.SetLeft(BoxLeft);
      form.Text2.SetWidth(BoxWidth);
      form.Text2.SetBackColor(palette::White);
      form.Text2.SetForeColor(palette::Black);
      form.Text2.SetEnabled(true);
      if (form.shell.UserName.isEmpty()) form.Text2.SetText(QString());
      return;
    case Companion::PasswordBox:
      form.Text3.SetVisible(true);
      form.Text3.SetLeft(BoxLeft);
      form.Text3.SetWidth(BoxWidth);
      form.Text3.SetBackColor(form.Frame1.BackColor());
      form.Text3.SetForeColor(palette::Black);
      form.Text3.SetEnabled(false);
      if (form.shell.UserName.isEmpty()) form.Text3.SetText(QString());
      return;
    case Companion::ReportBox:
      form.Text1.SetText(form.Label55.Caption());
      form.Text1.Move(form.Picture12.Left(), form.Picture12.Top());
      form.Text1.SetVisible(true);
      return;
  }
}

// The current mode's numbers on the bars of page 3.1 or 3.3. Through a
// bar's change handler a value goes on into the reading parameters; only
// HScroll1 stays silent while section 3 still stands on another page, since
// its handler tells the tilt angle from the characters by that page.
void Dialog::LoadModeValuesOnBars(int page) {
  const int mode = form.reading.ReadingMode;
  if (mode < 1 || mode > reading::ModeCount) return;
  const reading::Reading& reading = form.reading;
  {
    std::optional<MutedBar> muted;
    if (SectionPage[3] != page) muted.emplace(form.HScroll1);
    SetClamped(form.HScroll1, page == 1 ? reading.TiltAngleByMode[mode] : reading.CharsPerWindowByMode[mode]);
  }
  form.Label118.SetCaption(QString::number(form.HScroll1.Value()));
  if (page != 3) return;
  SetClamped(form.HScroll6, reading.TextWidthByMode[mode]);
  form.Label123.SetCaption(QString::number(form.HScroll6.Value()));
  SetClamped(form.HScroll3, reading.DelayTimeByMode[mode]);
  form.Label121.SetCaption(QString::number(form.HScroll3.Value()));
}

}  // namespace dialog
