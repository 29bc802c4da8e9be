#pragma once
// The reading trainer: text source, reading modes and their parameters.

#include <QString>
#include <array>

#include "storage/Variant.h"

class Form1;

namespace reading {

inline constexpr int ModeCount = 4;

class Reading {
 public:
  explicit Reading(Form1& form);

  // Start values of the per-mode parameters and the derived fields.
  void SetStartValues();
  // A new width of the text window from HScroll6 (pixels).
  void ChangeTextWidth();
  // A new delay between windows from HScroll3 (milliseconds).
  void ChangeTimeNumericData();
  // Reading pause and resume: stop the timers leaving the text as it is;
  // start the reading of the open text again.
  void StopReading();
  void StartReadingParam();
  // The dialog's pause when it opens, and the inset copy of the pause item
  // brought in step with the reading timer.
  void StopStartReadText();
  void SupMenuReadCaption();
  // Placement of the text window in the free area beside the panel.
  void TextPosition();
  void CentralTextPosition();
  // New numbers from the scroll bars of page 3.3 and the tilt bar of 3.1.
  void ChangeReadNumericData();
  void ChangeTextAmount();
  void ChangeTextCorner();
  // Loads the current mode's numbers into the scroll bars.
  void ReadParam();
  // Label19's height by the line rule.
  void ApplyLineRule();

  int ReadingMode = 1;
  int TextSource = 1;
  // Per reading mode 1..4 ([0] unused).
  std::array<int, ModeCount + 1> CharsPerWindowByMode{};
  std::array<int, ModeCount + 1> TextWidthByMode{};
  std::array<int, ModeCount + 1> DelayTimeByMode{};
  std::array<int, ModeCount + 1> TiltAngleByMode{};
  std::array<bool, ModeCount + 1> ConstantTiltAngleByMode{};
  std::array<bool, ModeCount + 1> PinnedTiltFrameByMode{};
  int CharsPerWindow = 0;
  int TextWidth = 0;
  int DelayTime = 0;
  int TiltAngle = 0;
  bool ConstantTiltAngle = false;
  int TextLength = 0;
  int TextWindowCount = 0;
  int ReadFontLineHeight = 0;
  bool ShowLimiter = true;
  bool TextOpen = false;
  bool ReadingPaused = false;
  // The dialog opened while the reading ran.
  bool ReadingPausedByDialog = false;
  // The special options: current copies, and per mode (not 0: on).
  bool ReverseDirection = false;
  bool TiltedText = false;
  bool UnpredictablePosition = false;
  bool VerticalPosition = false;
  std::array<int, ModeCount + 1> ReverseDirectionByMode{};
  std::array<int, ModeCount + 1> TiltedTextByMode{};
  std::array<int, ModeCount + 1> UnpredictablePositionByMode{};
  std::array<int, ModeCount + 1> VerticalPositionByMode{};
  // Statistics shown on page 3.4.
  bool FileEverOpened = false;
  QString CharsReadInTextDisplay;
  QString CharsReadTotalDisplay;
  int TextReadMinutes = 0;
  int TextReadSeconds = 0;
  int TotalReadMinutes = 0;
  int TotalReadSeconds = 0;
  QString TextDisplayName;
  // A text file's byte length followed by " Б".
  storage::Variant TextSizeBytesText;
  // Set by a page switch: the next placement of the text window does not
  // resume the reading.
  bool NoResumeOnce = false;

 private:
  Form1& form;
};

}  // namespace reading
