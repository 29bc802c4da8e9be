// The captions of the two-state items: each routine writes the state of its
// settings into the labels CaptionTarget1..4 point at, and shows them. The
// same routines serve the dialog's items and the inset rows.

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace dialog {

namespace {

struct TwoStates {
  const char* on;
  const char* off;
};

constexpr TwoStates HoverCaptions[] = {
    {"Подчёркивать", "Не подчёркивать"},
    {"Подсвечивать", "Не подсвечивать"},
    {"Выделять", "Не выделять"},
    {"Наклонять", "Не наклонять"},
};

constexpr TwoStates ModeOptionCaptions[] = {
    {"Обратное направление", "Нормальное направление"},
    {"Текст с наклоном", "Текст без наклона"},
    {"Непредсказуемое положение", "Фиксированное положение"},
    {"Вертикальное положение", "Горизонтальное положение"},
};

// A target that no caller pointed anywhere is passed over.
void Write(forms::Label* target, const QString& caption) {
  if (!target) return;
  target->SetCaption(caption);
  target->SetVisible(true);
}

void Write(forms::Label* target, const TwoStates& captions, bool on) {
  Write(target, Text(on ? captions.on : captions.off));
}

}  // namespace

void Dialog::RunStateCaptions(StateCaptions routine) {
  switch (routine) {
    case StateCaptions::None: return;
    case StateCaptions::Menu11: LabelCaptionsMenu11_1(); return;
    case StateCaptions::Menu12: LabelCaptionsMenu12_1(); return;
    case StateCaptions::Menu13: LabelCaptionsMenu13_1(); return;
    case StateCaptions::Menu14: LabelCaptionsMenu14_1(); return;
    case StateCaptions::Menu21: LabelCaptionsMenu21_1(); return;
    case StateCaptions::Menu31: LabelCaptionsMenu31_1(); return;
  }
}

void Dialog::LabelCaptionsMenu11_1() {
  auto& targets = form.insets.CaptionTarget;
  Write(targets[0], {"Остановить показ картинок", "Запустить показ картинок"}, form.appearance.SlideShowRunning());
  // Any other pause leaves the speed caption as it was.
  const char* speed = nullptr;
  switch (form.SlideShowTimer.Interval()) {
    case 1000: speed = "Показывать ускоренно"; break;
    case 5000: speed = "Показывать нормально"; break;
    case 25000: speed = "Показывать медленно"; break;
  }
  if (targets[1]) {
    if (speed) targets[1]->SetCaption(Text(speed));
    targets[1]->SetVisible(true);
  }
}

void Dialog::LabelCaptionsMenu12_1() {
  auto& targets = form.insets.CaptionTarget;
  Write(targets[2], {"Задний фон непрозрачен", "Задний фон прозрачен"}, form.Label19.BackStyle() == forms::Opaque);
  Write(targets[1], {"Отображать ограничитель", "Не отображать ограничитель"}, form.reading.ShowLimiter);
}

void Dialog::LabelCaptionsMenu13_1() {
  const bool states[] = {InsetHoverUnderline, InsetHoverHighlight, InsetHoverBold, InsetHoverItalic};
  for (int i = 0; i < 4; ++i) Write(form.insets.CaptionTarget[i], HoverCaptions[i], states[i]);
}

void Dialog::LabelCaptionsMenu14_1() {
  const bool states[] = {SupMenuHoverUnderline, SupMenuHoverHighlight, SupMenuHoverBold, SupMenuHoverItalic};
  for (int i = 0; i < 4; ++i) Write(form.insets.CaptionTarget[i], HoverCaptions[i], states[i]);
}

void Dialog::LabelCaptionsMenu21_1() {
  auto& targets = form.insets.CaptionTarget;
  Write(targets[0], {"Скрывать во время чтения", "Не скрывать во время чтения"}, SupMenuHideOnReading);
  Write(targets[1], {"Перемещение запрещено", "Перемещение разрешено"}, SupMenuMoveLocked);
  Write(targets[2], {"Приостанавливать чтение", "Не останавливать чтение"}, SupMenuPausesReading);
  // Any other speed leaves the caption as it was.
  const char* speed = nullptr;
  switch (DropSpeed) {
    case 1: speed = "Быстрое выпадение"; break;
    case 2: speed = "Нормальное выпадение"; break;
    case 4: speed = "Медленное выпадение"; break;
  }
  if (targets[3]) {
    if (speed) targets[3]->SetCaption(Text(speed));
    targets[3]->SetVisible(true);
  }
}

// The special options of the current mode: captions, and the current copies
// the reading engine uses. All four captions first, then the four targets
// are shown.
void Dialog::LabelCaptionsMenu31_1() {
  reading::Reading& reading = form.reading;
  const int mode = reading.ReadingMode;
  auto byMode = [mode](const std::array<int, reading::ModeCount + 1>& values) {
    return mode >= 1 && mode <= reading::ModeCount && values[mode] != 0;
  };
  reading.ReverseDirection = byMode(reading.ReverseDirectionByMode);
  reading.TiltedText = byMode(reading.TiltedTextByMode);
  reading.UnpredictablePosition = byMode(reading.UnpredictablePositionByMode);
  reading.VerticalPosition = byMode(reading.VerticalPositionByMode);
  const bool states[] = {reading.ReverseDirection, reading.TiltedText, reading.UnpredictablePosition,
                         reading.VerticalPosition};
  auto& targets = form.insets.CaptionTarget;
  for (int i = 0; i < 4; ++i)
    if (targets[i]) targets[i]->SetCaption(Text(states[i] ? ModeOptionCaptions[i].on : ModeOptionCaptions[i].off));
  for (forms::Label* target : targets)
    if (target) target->SetVisible(true);
}

}  // namespace dialog
