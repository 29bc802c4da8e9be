/*
 * Sets starting numbers by plain assignment, per-mode slots and current copies alike, without
 * touching the timer or any window.
 */
#include "reading/Reading.h"

#include "mainwindow/Form1.h"

namespace reading {

Reading::Reading(Form1& owner) : form(owner) {}

void Reading::SetStartValues() {
  ReadingMode = 1;
  TextSource = 1;
  for (int mode = 1; mode <= ModeCount; ++mode) {
    CharsPerWindowByMode[mode] = 200;
    TextWidthByMode[mode] = 400;
    DelayTimeByMode[mode] = 1000;
    ConstantTiltAngleByMode[mode] = true;
  }
  TextLength = storage::Variant::String(QStringLiteral("0 КБ"));
  ShowLimiter = true;
  TextWindowCount = 2;
  // ApplyLineRule multiplies this by the line count: width 6000 gives 6000 / 130 = 46 per line,
  // 200 / 46 + 1 = 5 lines, height 1350.
  ReadFontLineHeight = 270;
  CharsPerWindow = 200;
  SetTiltStartValues();
  ConstantTiltAngle = true;
}

void Reading::SetTiltStartValues() {
  for (int mode = 1; mode <= ModeCount; ++mode) TiltAngleByMode[mode] = StartTiltAngle;
  TiltAngle = StartTiltAngle;
}

}  // namespace reading
