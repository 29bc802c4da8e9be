#pragma once
// The menu pages of the six sections as one table: every text the dialog
// shows for a page (section title, page title, links, frame and item
// captions), the place of each frame, the settings that choose a caption or
// show a frame, the chosen-item marks, the bars and boxes beside items, the
// inset slot each frame is pinned into, and the page handler behind each
// item. The page builders, the page switch, the item dispatch and the insets
// all read this one table.

#include <QString>
#include <QStringView>
#include <array>
#include <span>

#include "taskpanel/PerSection.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace dialog {

using taskpanel::SectionCount;
inline constexpr int PagesPerSection = 4;
inline constexpr int FramesPerPage = 4;
inline constexpr int ItemsPerFrame = 4;

// A yes/no fact of the program that picks one of two captions, shows a frame
// or chooses a frame's place. `None` always holds.
enum class Setting {
  None,
  WallpaperRemoved,
  InsetHeightWatchOff,
  TaskPanelOnRight,
  AuthorizationHeaderOpen,
  EntryPasswordSet,
  AskPasswordOnSettingsChange,
  ReportStartupFailures,
  ErrorReportSent,
  ConstantTiltAngle,
  TiltedText,
  ReadingModeIsThree,
  TextOpen,
  ReadingRuns,  // a text is open and not paused
  FileEverOpened,
};

// Texts composed from reading statistics or the failure fields; they follow
// the item's caption.
enum class Composed {
  None,
  CharsReadInText,
  CharsReadTotal,
  TimeInText,
  TimeTotal,
  FileSize,
  FileName,
  FailureDate,
};

// The setting whose value names the chosen item of an exclusive group.
enum class Choice { None, BackgroundModeChoice, SlideShowTransition, ReadingMode, TextSource };

// The state-caption routine of a page (LabelCaptionsMenu11_1 and siblings).
enum class StateCaptions { None, Menu11, Menu12, Menu13, Menu14, Menu21, Menu31 };

// What stands beside an item row or fills a frame.
enum class Companion {
  None,
  TiltAngleBar,     // HScroll1 with Label118, 0..360
  CharsBar,         // HScroll1 with Label118, 10..5000
  DelayBar,         // HScroll3 with Label121, 10..5000
  WidthBar,         // HScroll6 with Label123, 200..free width
  WindowCountBar,   // HScroll8 with Label117, 2..10
  NameBox,          // Text2
  PasswordBox,      // Text3
  SlidePreview,     // Picture12
  ReportBox,        // Text1
};

// When a frame is shown.
enum class Shown { Always, Never, WhileCondition };

struct MenuItem {
  const char* label = "";       // the item label, "Label7"
  int row = 1;                  // 1 (Top 480) or 2 (Top 960)
  const char* caption = "";     // the caption; with `when`, the caption while it holds
  const char* captionOff = "";  // with `when`: the caption while it does not hold
  Setting when = Setting::None;
  Composed composed = Composed::None;  // appended to `caption` while `when` holds
  int stateTarget = 0;          // 1..4: the caption comes from the page's state routine
  int markValue = 0;            // the value of the frame's choice that marks this item
  Companion companion = Companion::None;
  const char* handler = "";     // the page handler a click runs; "" for none
};

struct Place {
  double top = 0;
  double height = 0;
};

struct MenuFrame {
  int number = 0;                 // 1..4 for Frame1..Frame4
  const char* caption = "";
  Shown shown = Shown::Always;
  Place place;                    // while the page's condition holds (or always)
  Place placeOtherwise;           // while it does not
  // While the condition does not hold the frame is only moved and hidden,
  // captions and items untouched (the user frame of the security page).
  bool onlyMovedOtherwise = false;
  int slot = 0;                   // inset slot 1..4; 0: cannot be pinned
  const char* slotCaption = "";
  Choice mark = Choice::None;
  Companion fill = Companion::None;
  std::array<MenuItem, ItemsPerFrame> items{};
};

// What a page does with the slide preview Picture12.
enum class PreviewRule { Hide, Show, Keep };

struct MenuPage {
  int section = 0;
  int page = 0;
  const char* name = "";      // what the page switch compares with a link's caption
  const char* title = "";     // Label6
  // The tool tip of a link that names this page; nullptr: the link keeps
  // the tool tip it had.
  const char* toolTip = nullptr;
  // Link captions top to bottom: Label15, Label13, Label14; "" for no link.
  std::array<const char*, 3> links{"", "", ""};
  Setting condition = Setting::None;
  int heightFrame = 0;        // the frame whose bottom sets SupMenuHeight
  int heightFrameOtherwise = 0;
  StateCaptions stateCaptions = StateCaptions::None;
  PreviewRule preview = PreviewRule::Hide;
  std::array<MenuFrame, FramesPerPage> frames{};  // screen order, hidden frames last
};

struct SectionInfo {
  const char* title = "";     // Label5
  // A link with an empty caption empties its tool tip (sections 2, 4, 5, 6);
  // in sections 1 and 3 it keeps the tool tip it had.
  bool emptyLinkClearsToolTip = false;
};

// The section's title line; sections 1..6.
const SectionInfo& Section(int section);
// Every existing page, section by section.
std::span<const MenuPage> AllPages();
// The page, or nullptr for a page that does not exist (5.2, 6.3, 7.1, ...).
const MenuPage* FindPage(int section, int page);
// The page of this section with exactly this name, or nullptr.
const MenuPage* FindPageByName(int section, QStringView name);
// The page's frame by number 1..4, or nullptr.
const MenuFrame* FindFrame(const MenuPage& page, int frame);
// The item of the page with this label name, and its frame; nullptr if none.
const MenuItem* FindItem(const MenuPage& page, QStringView label, const MenuFrame** frame = nullptr);

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace dialog
// clang-format on
