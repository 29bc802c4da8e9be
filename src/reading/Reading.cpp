#include "reading/Reading.h"

#include <cmath>

#include "mainwindow/Form1.h"

namespace reading {

Reading::Reading(Form1& form) : form(form) {}

void Reading::SetStartValues() {
  ReadingMode = 1;
  TextSource = 1;
  for (int mode = 1; mode <= ModeCount; ++mode) {
    CharsPerWindowByMode[mode] = 200;
    TextWidthByMode[mode] = 400;
    DelayTimeByMode[mode] = 1000;
    TiltAngleByMode[mode] = 180;
    ConstantTiltAngleByMode[mode] = true;
  }
  TextLength = 0;
  ShowLimiter = true;
  TextWindowCount = 2;
  ReadFontLineHeight = 270;
  CharsPerWindow = 200;
  TiltAngle = 180;
  ConstantTiltAngle = true;
}

void Reading::ApplyLineRule() {
  const qint32 width = static_cast<qint32>(std::lround(form.Label19.Width()));
  const qint32 perLine = width / 130;
  // A window narrower than one character still shows one line per character.
  const qint32 lines = perLine > 0 ? CharsPerWindow / perLine + 1 : CharsPerWindow + 1;
  form.Label19.SetHeight(static_cast<double>(ReadFontLineHeight) * lines);
}

void Reading::ChangeTextWidth() {
  const int v = form.HScroll6.Value();
  TextWidthByMode[ReadingMode] = v;
  TextWidth = v;
  const QString widthRow = QStringLiteral("Ширина текста - ");
  if (form.Label20.Caption().left(widthRow.size()) == widthRow) form.Label20.SetCaption(widthRow + QString::number(v));
  form.Label19.SetWidth(v * 15.0);
  form.Picture28.SetWidth(v * 15.0);
  form.Picture29.SetWidth(v * 15.0 + 120);
  form.Picture29.SetHeight(v * 15.0 + 120);
  form.Label124.SetWidth(form.Label19.Width());
  ApplyLineRule();
  // Centred in the free area beside the task panel.
  const double panel = form.Picture1.Width();
  const double offset = form.panel.TaskPanelOnRight ? 120 : panel + 240;
  form.Label19.SetLeft((form.Width() - panel - 360 - form.Label19.Width()) / 2 + offset);
  form.Picture28.SetHeight(form.Label19.Height());
}

void Reading::ChangeTimeNumericData() {
  const int v = form.HScroll3.Value();
  DelayTimeByMode[ReadingMode] = v;
  DelayTime = v;
  form.ReadTimer.SetInterval(v);
  const QString delayRow = QStringLiteral("Время задержки - ");
  if (form.Label20.Caption().left(delayRow.size()) == delayRow) form.Label20.SetCaption(delayRow + QString::number(v));
}

}  // namespace reading
