// Reading modes and their parameters: every parameter exists once per mode
// and once as the current copy that the engine and the text window use. A
// change of mode loads all of the new mode's numbers and options into the
// current copies and applies them at once, whatever page the dialog shows.

#include <cmath>

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace reading {

namespace {

constexpr int TwipsPerPixel = 15;

// A special option of page 3.1 with its dialog item and inset copy.
struct OptionToggle {
  const char* item;
  const char* insetCopy;
  const char* off;
  const char* on;
  bool Reading::*current;
  std::array<int, ModeCount + 1> Reading::*byMode;
};

constexpr OptionToggle ReverseToggle{"Label21",
                                     "Label20",
                                     "Нормальное направление",
                                     "Обратное направление",
                                     &Reading::ReverseDirection,
                                     &Reading::ReverseDirectionByMode};
constexpr OptionToggle PositionToggle{"Label11",
                                      "Label33",
                                      "Фиксированное положение",
                                      "Непредсказуемое положение",
                                      &Reading::UnpredictablePosition,
                                      &Reading::UnpredictablePositionByMode};
constexpr OptionToggle VerticalToggle{"Label12",
                                      "Label34",
                                      "Горизонтальное положение",
                                      "Вертикальное положение",
                                      &Reading::VerticalPosition,
                                      &Reading::VerticalPositionByMode};

void SetRow(forms::Label& row, const QString& prefix, int value) {
  if (row.Caption().startsWith(prefix)) row.SetCaption(prefix + QString::number(value));
}

}  // namespace

bool Reading::PageIsCurrent(int page) const {
  return form.panel.CurrentSection == 3 && form.dialog.SectionPage[3] == page;
}

void Reading::ChooseReadingMode(int mode) {
  forms::Label* items[] = {&form.Label16, &form.Label18, &form.Label22, &form.Label17};
  // The marks belong to page 3.1: another page's items keep their colours.
  const bool onPage = PageIsCurrent(1);
  if (onPage) form.dialog.SecondMenuSetColor_112();
  if (onPage) items[mode - 1]->SetForeColor(static_cast<forms::Colour>(form.dialog.SupMenuHighlightColor.AsLong()));
  ReadingMode = mode;
  form.dialog.SetLightOnChosenLabel_311();
  LoadModeIntoCurrent();
  ReadParam();
  TextCornerFrameParam();
  ReadingRegimeTextCorner();
}

void Reading::LoadModeIntoCurrent() {
  const int m = ReadingMode;
  ReverseDirection = ReverseDirectionByMode[m] != 0;
  TiltedText = TiltedTextByMode[m] != 0;
  UnpredictablePosition = UnpredictablePositionByMode[m] != 0;
  VerticalPosition = VerticalPositionByMode[m] != 0;
  ConstantTiltAngle = ConstantTiltAngleByMode[m];
  ApplyTiltAngle(TiltAngleByMode[m]);
  ApplyDelay(DelayTimeByMode[m]);
  ApplyTextWidth(TextWidthByMode[m]);
  ApplyCharsPerWindow(CharsPerWindowByMode[m]);
  // Re-placed in its new size; a paused reading stays paused.
  NoResumeOnce = true;
  TextPosition();
}

void Reading::ReadParam() {
  const int m = ReadingMode;
  switch (form.dialog.SectionPage[3]) {
    case 1: form.HScroll1.SetValue(TiltAngleByMode[m]); break;
    case 3:
      form.HScroll1.SetValue(CharsPerWindowByMode[m]);
      form.HScroll6.SetValue(TextWidthByMode[m]);
      form.HScroll3.SetValue(DelayTimeByMode[m]);
      break;
    default: break;
  }
}

void Reading::ChangeReadNumericData() {
  const int v = form.HScroll1.Value();
  CharsPerWindowByMode[ReadingMode] = v;
  ApplyCharsPerWindow(v);
  NoResumeOnce = true;
  TextPosition();
}

void Reading::ChangeTimeNumericData() {
  const int v = form.HScroll3.Value();
  DelayTimeByMode[ReadingMode] = v;
  ApplyDelay(v);
}

void Reading::ChangeTextWidth() {
  const int v = form.HScroll6.Value();
  TextWidthByMode[ReadingMode] = v;
  ApplyTextWidth(v);
  NoResumeOnce = true;
  TextPosition();
}

void Reading::ChangeTextAmount() {
  const int v = form.HScroll8.Value();
  SetRow(form.Label20, QStringLiteral("Общее число окон - "), v);
  TextWindowCount = v;
}

void Reading::ApplyCharsPerWindow(int value) {
  CharsPerWindow = value;
  SetRow(form.Label20, QStringLiteral("Количество знаков - "), value);
  ApplyLineRule();
  form.Picture28.SetHeight(form.Label19.Height());
}

void Reading::ApplyDelay(int value) {
  form.ReadTimer.SetInterval(value);
  DelayTime = value;
  SetRow(form.Label20, QStringLiteral("Время задержки - "), value);
}

void Reading::ApplyTextWidth(int value) {
  TextWidth = value;
  SetRow(form.Label20, QStringLiteral("Ширина текста - "), value);
  // 32-bit products: the free width of a large screen passes 16 bits.
  const double width = static_cast<qint32>(value) * TwipsPerPixel;
  form.Label19.SetWidth(width);
  form.Picture28.SetWidth(width);
  form.Picture29.SetWidth(width + 120);
  form.Picture29.SetHeight(width + 120);
  form.Label124.SetWidth(form.Label19.Width());
  ApplyLineRule();
  const double panel = form.Picture1.Width();
  const double offset = form.panel.TaskPanelOnRight ? 120 : panel + 240;
  form.Label19.SetLeft((form.Width() - panel - 360 - form.Label19.Width()) / 2 + offset);
  form.Picture28.SetHeight(form.Label19.Height());
}

void Reading::ApplyLineRule() {
  const qint32 width = static_cast<qint32>(std::lround(form.Label19.Width()));
  const qint32 perLine = width / 130;
  // A window narrower than one character still shows one line per character.
  const qint32 lines = perLine > 0 ? CharsPerWindow / perLine + 1 : CharsPerWindow + 1;
  LineRuleHeight = static_cast<double>(ReadFontLineHeight) * lines;
  // The frame's room above and below the lines comes on top.
  form.Label19.SetHeight(LineRuleHeight + form.Label19.TextRoomHeight());
}

namespace {

// Both the dialog item (while page 3.1 is current) and the inset copy read
// the state from their own caption, so one click changes the option once.
void Toggle(Reading& reading, Form1& form, const OptionToggle& t, bool pageCurrent,
            const std::function<void()>& onOff) {
  const QString off = QString::fromUtf8(t.off), on = QString::fromUtf8(t.on);
  auto set = [&](bool value) {
    reading.*t.current = value;
    (reading.*t.byMode)[reading.ReadingMode] = value ? 1 : 0;
    if (!value && onOff) onOff();
  };
  if (pageCurrent) {
    forms::Label& item = form.Get<forms::Label>(QString::fromLatin1(t.item));
    const bool turnOn = item.Caption() == off;
    item.SetCaption(turnOn ? on : off);
    set(turnOn);
  }
  forms::Label& copy = form.Get<forms::Label>(QString::fromLatin1(t.insetCopy));
  if (copy.Caption() == off) {
    copy.SetCaption(on);
    set(true);
  } else if (copy.Caption() == on) {
    copy.SetCaption(off);
    set(false);
  }
}

}  // namespace

void Reading::OpenMenu1321TMN1() { Toggle(*this, form, ReverseToggle, PageIsCurrent(1), {}); }
void Reading::OpenMenu1311TMN1() {
  // Back to the fixed place: the window is centred again at once.
  Toggle(*this, form, PositionToggle, PageIsCurrent(1), [this] { CentralTextPosition(); });
}
void Reading::OpenMenu1312TMN1() { Toggle(*this, form, VerticalToggle, PageIsCurrent(1), {}); }

}  // namespace reading
