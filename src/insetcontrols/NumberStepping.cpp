// The reading numbers stepped from section 3's inset: a release over the
// row raises the number by its step with the left button and lowers it with
// any other, within the range its scroll bar has at that moment. The new
// value goes into the bar, whose change handler puts it into effect and
// re-captions the row, exactly as a move of the bar by the user does.

#include <array>

#include "insetcontrols/InsetControls.h"
#include "insetcontrols/RowActionTable.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrols {

namespace {

struct SteppedNumber {
  Stepped number;
  int row;             // the row of section 3's inset that shows it
  const char* prefix;  // the row's caption before the value
  int step;
  const char* bar;  // the scroll bar that holds it
  int reading::Reading::*current;
  // The copy of each reading mode; nullptr: the number has none.
  std::array<int, reading::ModeCount + 1> reading::Reading::*byMode;
};

constexpr SteppedNumber SteppedNumbers[] = {
    {Stepped::Chars, 1, "Количество знаков - ", 10, "HScroll1", &reading::Reading::CharsPerWindow,
     &reading::Reading::CharsPerWindowByMode},
    {Stepped::Delay, 1, "Время задержки - ", 10, "HScroll3", &reading::Reading::DelayTime,
     &reading::Reading::DelayTimeByMode},
    {Stepped::Width, 1, "Ширина текста - ", 10, "HScroll6", &reading::Reading::TextWidth,
     &reading::Reading::TextWidthByMode},
    {Stepped::WindowCount, 1, "Общее число окон - ", 1, "HScroll8", &reading::Reading::TextWindowCount, nullptr},
    {Stepped::TiltAngle, 2, "Угол наклона - ", 10, "HScroll1", &reading::Reading::TiltAngle,
     &reading::Reading::TiltAngleByMode},
};

}  // namespace

void InsetControls::StepNumber(Stepped number, int button) {
  const SteppedNumber* found = nullptr;
  for (const SteppedNumber& n : SteppedNumbers)
    if (n.number == number) found = &n;
  if (!found) return;
  // A row that shows another frame's item steps nothing.
  const forms::Label& row = *form.panel.Sections(3).rows[found->row - 1];
  if (!row.Caption().startsWith(QString::fromUtf8(found->prefix))) return;

  const int step = button == forms::LeftButton ? found->step : -found->step;
  (number == Stepped::TiltAngle ? AngleStep : NumericStep) = step;

  reading::Reading& reading = form.reading;
  auto& bar = form.Get<forms::HScrollBar>(QString::fromLatin1(found->bar));
  // The numbers are 16-bit; the range is the bar's as it stands now, its
  // top tested first.
  qint16 value = static_cast<qint16>(reading.*(found->current) + step);
  if (value > bar.Max()) value = static_cast<qint16>(bar.Max());
  if (value < bar.Min()) value = static_cast<qint16>(bar.Min());

  reading.*(found->current) = value;
  const int mode = reading.ReadingMode;
  if (found->byMode && mode >= 1 && mode <= reading::ModeCount) (reading.*(found->byMode))[mode] = value;
  // A bar that holds the value already changes nothing: the row shows it.
  bar.SetValue(value);
}

}  // namespace insetcontrols
