#pragma once
// The reading trainer: the text source and its opening, the timed reading
// engine, the text windows (flat and tilted) with their placement and
// dragging, pause and resume, the reading modes with their parameters, and
// the reading clocks.

#include <QString>
#include <array>

#include "storage/Variant.h"

class Form1;
struct ReadingProbe;
namespace forms {
class Control;
}

namespace reading {

inline constexpr int ModeCount = 4;
// The tilt angle every mode starts with, in degrees.
inline constexpr int StartTiltAngle = 180;

// The world transform of a rotation: a point (x, y) of the canvas goes to
// (x·eM11 + y·eM21 + eDx, x·eM12 + y·eM22 + eDy).
struct XForm {
  float eM11 = 0, eM12 = 0, eM21 = 0, eM22 = 0, eDx = 0, eDy = 0;
};

// The angle of `degrees` in radians, as the tilted text keeps it.
double TiltRadiansOf(int degrees);
// The rotation by `radians` counter-clockwise on the screen about the centre
// of a window of that inner size (pixels).
XForm TiltTransform(double radians, double innerWidth, double innerHeight);
// The size text of a text file: the bytes and " Б", above 1024 bytes the
// whole kilobytes and " КБ".
QString SizeText(qint64 bytes);
// The name a text file is shown by: no folder, no ".txt", a capital first.
QString DisplayName(const QString& path);
// A character count as shown: points between groups of three digits from
// the right ("1.000", "1.000.000"), none for 999 or less.
QString CounterText(double count);
// Every character of the text on a line of its own.
QString MakeVerticalText(const QString& text);
// The characters of the text in the opposite order.
QString Reversed(const QString& text);

// The gap kept between the text windows and the edges of the free area.
inline constexpr double TextMargin = 120;
// Minutes and seconds as the statistics rows show them: "1 м 5 с".
QString TimeText(qint32 minutes, int seconds);

class Reading {
 public:
  explicit Reading(Form1& form);

  // Registers the reading pages' handlers and connects the reading timers
  // and the text windows' mouse and drag events.
  void Wire();

  // Start values of the per-mode parameters and the derived fields.
  void SetStartValues();
  // The tilt angle of every mode and the current one at their start value.
  void SetTiltStartValues();

  // --- Start, pause and resume ---
  void StartReadingParam();
  void StopReading();
  // The dialog's pause, when it opens.
  void StopStartReadText();
  // The inset copy of the pause/resume item, in step with the reading.
  void SupMenuReadCaption();
  // The start of a task-panel move: a running reading is paused and comes
  // back when the panel is docked again; a paused one stays paused.
  void PauseForPanelMove();

  // --- Text windows ---
  // Keeps the text window in the free area, shows it while a text is open,
  // and resumes a paused reading by the resume rule.
  void TextPosition();
  // A dragged text window let go at (left, top): moved there, placed in the
  // free area, and its drag consumed, so that the end of the drag places it
  // no second time. The windows' own drops and the drop on the bare main
  // window land it through here.
  void DropTextWindow(forms::Control& window, double left, double top);

  // --- Modes and parameters ---
  // Loads the current mode's numbers into the scroll bars of the page of
  // section 3 that is current.
  void ReadParam();
  // New numbers from the scroll bars: characters (HScroll1 on page 3.3),
  // delay (HScroll3), width (HScroll6), number of windows (HScroll8).
  void ChangeReadNumericData();
  void ChangeTimeNumericData();
  void ChangeTextWidth();
  void ChangeTextAmount();
  // Label19's height by the line rule.
  void ApplyLineRule();
  // After a change of the reading text's font: the line rule in the new
  // line height, and the flat window on the screen fitted to its lines in
  // the new font at once.
  void RefitTextWindow();

  // --- Tilted text ---
  // The tilt angle from HScroll1 on page 3.1.
  void ChangeTextCorner();
  void ChooseTextCorner();

  // --- Fields ---
  int ReadingMode = 1;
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
  int TextWindowCount = 0;
  int ReadFontLineHeight = 0;
  bool ShowLimiter = true;
  // The special options: current copies, and per mode (not 0: on).
  bool ReverseDirection = false;
  bool TiltedText = false;
  bool UnpredictablePosition = false;
  bool VerticalPosition = false;
  std::array<int, ModeCount + 1> ReverseDirectionByMode{};
  std::array<int, ModeCount + 1> TiltedTextByMode{};
  std::array<int, ModeCount + 1> UnpredictablePositionByMode{};
  std::array<int, ModeCount + 1> VerticalPositionByMode{};

  // The text: its source (1 file, 3 clipboard; 2 and 4 blank items).
  int TextSource = 1;
  bool TextOpen = false;
  bool FileEverOpened = false;
  // A clipboard text: the byte length of its copy; a text file: its size
  // text ("12 КБ").
  storage::Variant TextLength = storage::Variant::String(QStringLiteral("0 КБ"));
  QString TextDisplayName;
  // A text file's byte length followed by " Б".
  storage::Variant TextSizeBytesText;
  // Set by a page switch: the next placement of the text window does not
  // resume the reading.
  bool NoResumeOnce = false;

  // Statistics.
  double CharsReadInText = 0;
  double CharsReadTotal = 0;
  QString CharsReadInTextDisplay;
  QString CharsReadTotalDisplay;
  qint32 TextReadMinutes = 0;
  int TextReadSeconds = 0;
  qint32 TotalReadMinutes = 0;
  int TotalReadSeconds = 0;

  // Pause records.
  bool ReadingPaused = false;
  bool ReadingPausedByDialog = false;

  // Grab offsets of the text windows (twips).
  int TextGrabX = 0;
  int TextGrabY = 0;
  int TiltedGrabX = 0;
  int TiltedGrabY = 0;

 private:
  // The tests read the engine's work values through it.
  friend struct ::ReadingProbe;

  void RegisterPageHandlers();

  // --- The engine ---
  void ReadTimer_Timer();

  // --- Text source and opening ---
  // Source items of page 3.2: source 1..4.
  void OpenMenu1307TMN2() { ChooseTextSource(1); }
  void OpenMenu1308TMN2() { ChooseTextSource(2); }
  void OpenMenu1309TMN2() { ChooseTextSource(3); }
  void OpenMenu1310TMN2() { ChooseTextSource(4); }
  void ChooseTextSource(int source);
  // Opens a text from TextSource and starts reading it.
  void SelectReadingFrom();
  // Opens the text file at `path` as #1 and starts reading it.
  void OpenReadFile(const QString& path);
  // Per-text reset and captions of an opening.
  void OpenFileReadParam();
  // Open/close and pause/resume items of page 3.2.
  void OpenMenu1316TMN2();
  void OpenMenu1322TMN2();

  // --- Text windows ---
  void TextBorder();
  void CentralTextPosition();
  void Label19_MouseMove(float X, float Y);
  void Label19_DragOver();
  void Label19_DragDrop(float X, float Y);
  void Picture29_MouseMove(float X, float Y);
  void Picture29_DragOver();
  void Picture29_DragDrop(float X, float Y);
  // The source of a text-window drag hears that its drag ended, wherever.
  void TextWindowDragEnded(forms::Control& window);

  // --- Modes and parameters ---
  void OpenMenu1316TMN1() { ChooseReadingMode(1); }
  void OpenMenu1318TMN1() { ChooseReadingMode(2); }
  void OpenMenu1322TMN1() { ChooseReadingMode(3); }
  void OpenMenu1317TMN1() { ChooseReadingMode(4); }
  void ChooseReadingMode(int mode);
  // Special options: reverse order, unpredictable position, vertical layout.
  void OpenMenu1321TMN1();
  void OpenMenu1311TMN1();
  void OpenMenu1312TMN1();

  // --- Tilted text ---
  void RotateText();
  // Constant or random angle; the tilt option.
  void OpenMenu1307TMN1();
  void OpenMenu1323TMN1();
  void ChooseDragDropTextCorner();
  void HideShowSupMenuTextCorner();
  void TextCornerFrameParam();
  void ReadingRegimeTextCorner();
  // Section 3's inset laid out closed around its shown slot labels.
  void RelayoutTiltInset();

  // --- Clocks ---
  void LocalTimeTimer_Timer();
  void TotalTimeTimer_Timer();

  // The engine's steps.
  bool ReadPortion(QString& portion);
  void CountCharacters(qsizetype taken);
  void ShowCounterRows();
  void CutAtLastSpace(bool atEnd);
  void ShowWindowText();
  void PlaceAtRandom();
  // Fitting a window's text into what the window can show.
  double FreeAreaWidth() const;
  double FreeAreaHeight() const;
  QString FlatCaption(const QString& window) const;
  double FlatHeightFor(const QString& caption) const;
  double TiltedCanvasLimit() const;
  double CanvasHeightFor(const QString& text) const;
  bool WindowHolds(const QString& window) const;
  // The most lines the shown window can hold.
  qsizetype LinesAllowed(const QString& window) const;
  qsizetype FittingLength(const QString& window) const;
  // Cuts `window` to what fits; the rest goes in front of CarryText.
  void FitWindow(QString& window);
  // The tilted window as large as the canvas turned by `degrees`.
  void SizeTiltedWindow(int degrees);
  void KeepInFreeArea(forms::Control& window);
  // One tick's reading; true when it ended the text.
  bool ReadNextWindow();
  // The end of a text: its fields within the tick, then what the user sees
  // (the dialog closing, the notice sliding out) after it.
  void EndOfText();
  void ShowEndOfText();
  void RaiseEndOfTextNotice(quint64 text);
  void RaiseOpenFailedNotice(const QString& path);
  // A text file or the clipboard copy is in place as #`number`.
  void TextOpened(int number);
  void OpenClipboardText();
  // Captions of the items of page 3.2 and their inset copies once no text
  // is open.
  void ShowNoTextCaptions();
  // The notice of an ended text goes away when the user acts on a text.
  void WithdrawEndOfTextNotice();
  void EnableReadingTimers(bool enabled);
  void Resume();
  void ShowTextWindow();
  void HideTextWindow();
  // Drags of the text windows.
  bool AnyDragInProgress() const;
  void BeginTextWindowDrag();
  // Modes: every number and option of the current mode into the current
  // copies, applied to the timer and the window.
  void LoadModeIntoCurrent();
  void ApplyCharsPerWindow(int value);
  void ApplyDelay(int value);
  void ApplyTextWidth(int value);
  void ApplyTiltAngle(int value);
  bool PageIsCurrent(int page) const;
  int NextRandomAngle();
  double NextRandom();
  void ResizeTiltGroup(bool grow);

  Form1& form;

  // The flat window's height by the line rule: the least it is given when a
  // window's text needs fewer lines.
  double LineRuleHeight = 0;
  // The file number fixed when the text was opened (1 or 2; 0 before any
  // opening).
  int ReaderFileNumber = 0;

  // The engine's work values.
  QString ReadChunk;
  QString ShownChunk;
  QString CarryText;
  int CarryLength = 0;
  QString MirrorSource;
  QString MirrorText;
  // The last window of the text is on the screen; the next tick ends the
  // reading.
  bool TextEndShown = false;

  // Pause records of a drag.
  bool ReadingWasRunning = false;
  bool ResumeAfterTextDrag = false;
  bool TextJustDropped = false;

  // The last rotation.
  int LastRandomAngle = 0;
  double TiltRadians = 0;
  XForm RotationTransform;

  bool inTick_ = false;
  // Every text opened, and every opening that failed and told the user so,
  // takes a new number: the end of a text that finds a newer number after
  // an animation has been overtaken.
  quint64 textGeneration_ = 0;
  // A drag of a text window began and has not been placed by a drop yet.
  bool textDragOpen_ = false;
};

}  // namespace reading
