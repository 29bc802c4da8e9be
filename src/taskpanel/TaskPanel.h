#pragma once
// The task panel: the six section headers, their notice arrows and the
// panel's shared section fields.

#include <QString>
#include <QtGlobal>
#include <array>

#include "taskpanel/NoticeCodes.h"
#include "taskpanel/PinnedFrames.h"
#include "taskpanel/SectionTable.h"

namespace forms {
class Control;
class PictureBox;
}  // namespace forms
class Form1;
struct TaskPanelProbe;

namespace taskpanel {

class TaskPanel {
 public:
  explicit TaskPanel(Form1& form);

  // The section table; sections 1..6.
  const Section& Sections(int section) const { return sections_.at(section - 1); }

  int CurrentSection = 1;
  forms::PictureBox* CurrentSectionHeader = nullptr;
  forms::PictureBox* CurrentNoticeArrow = nullptr;
  forms::Control* LastTaskPanelObject = nullptr;
  PerSection<QString> NoticeCode{};
  PerSection<bool> NoticeArmed{};
  // The notice message shows its hover look. The section headers, the
  // notice arrows and the close button keep their hover flags by control in
  // form.dialog.Hovered, as every hoverable control does.
  bool NoticeMessageHovered = false;
  bool TaskPanelOnRight = false;
  bool DialogOpensLeft = false;
  // Drag state, all cleared together by FrameDragOverFalse.
  std::array<bool, 5> PageFrameDragged{};  // frames 1..4 ([0] unused)
  bool SupMenuDragging = false;
  bool TextLabelDragged = false;
  bool TiltedTextDragged = false;
  bool InsetHeightWatchOff = false;
  PinnedFrames PinnedFrameFlags;

  // Start-up: section fields, panel colours, insets at Left 0 and Height 120
  // on a panel 3915 wide, bullets beside the rows, marks and notice arrows at
  // the panel's right end.
  void SetStartState();
  // Start-up: sections 1..4 opened on their start pages with their default
  // pinned frames, then the headers of sections 5 and 6 under section 4.
  void OpenSectionsAtStartUp();

  // Opens section 1..4 on its page 1..4 with its current pinned frames: the
  // log-in's opening after the user's pages and flags were loaded.
  // Sections 5 and 6 have one page: ShowPinnedSlots gives them their pins.
  void OpenSectionOnPage(int section, int page);
  // Shows the slots of the pinned frames of section 5 or 6 in its inset,
  // grown as after a drop: the log-in's showing of the loaded pins. A
  // section whose header is not on the panel shows nothing.
  void ShowPinnedSlots(int section);
  // What start-up gives section 1..6: its page, and whether a frame of
  // that section's page is pinned (every frame of the start page of
  // sections 1..4, nothing else).
  static int StartPageOf(int section);
  static bool PinnedAtStart(int section, int page);

  // Tells the user something beside section 1..6's header: the message
  // with its tool tip in the notice panel, which slides out. The raiser
  // sets the section's NoticeCode itself.
  void RaiseNotice(int section, const QString& message, const QString& toolTip = QString());
  // A notice of its own code raised beside section s, its arrow armed
  // first, so that the arrow stays to bring the notice back.
  void RaiseArmedNotice(int section, const QString& code, const QString& message);
  void HideErrorText();
  void PrintErrorText();
  // The glyph of section 1..6's armed arrow, cleared and printed with its
  // Tag: "<" while the notice panel stands open beside its header (a click
  // hides it), ">" otherwise (a click shows it).
  QString NoticeGlyph(int section) const;
  void PrintNoticeGlyph(int section);
  // Takes section 1..6's notice away: its panel slides in when it stands
  // open beside that section, the section is no longer armed and its arrow
  // hides.
  void WithdrawNotice(int section);

  // A click on the header of section 1..6; false when it is refused (the
  // panel is not docked, or the dialog opens or closes).
  bool SectionLabelClick(int section);
  // Events of the section headers and the notice panel, and the panel's
  // page handlers.
  void Wire();
  // LastTaskPanelObject = the lowest visible element from section 4's
  // header down.
  void LastMenuObject();

  // The notice arrows and the notice panel's buttons at the panel's right end.
  void ErrorLabelsPosition();
  // Ends every drag in progress.
  void FrameDragOverFalse();

 private:
  // The tests read the panel's own records through it.
  friend struct ::TaskPanelProbe;

  // The one section whose notice the notice panel stands open beside, from
  // the start of its slide-out to the end of its slide-in (0: closed).
  int NoticeOpenSection = 0;
  // Read-only view: NoticeOpen[k] holds for the open section only.
  struct OpenSectionView {
    const int& open;
    bool operator[](int section) const { return section >= 1 && open == section; }
  };
  const OpenSectionView NoticeOpen{NoticeOpenSection};
  // Each section's own message and its tool tip, shown when its arrow opens
  // the panel.
  PerSection<QString> NoticeMessage{};
  PerSection<QString> NoticeToolTip{};
  // Every slide of the notice panel takes a new number; a slide that finds
  // a newer one after processing events has been overtaken and stops.
  quint64 NoticeGeneration = 0;
  // The title or section button under the mouse, for the tool tip.
  forms::Control* ToolTipTarget = nullptr;
  // The panel is docked at the left or the right edge (not moving).
  bool IsDocked() const;

  // Opens section 1..4 on the page named by its page link's caption.
  void OpenSection(int section);
  // The name of page 1..4 of section 1..4, as its page link shows it.
  static QString PageName(int section, int page);
  // Notices: slide the notice panel out beside CurrentSectionHeader, slide
  // it in, redraw the current notice arrow, arm section 2's arrow.
  void ShowErrorTextGeneral();
  void ShowErrorTextParam02();
  // Arms section 1..6: its arrow shows ">".
  void ShowErrorTextParam(int section);
  // The header-hover look of the current notice arrow.
  void ShowErrorText();
  // Opens the notice panel beside the current arrow's header with that
  // section's own message.
  void ShowErrorLabel();
  // The notice panel's start state: closed beside the panel, the close
  // button's glyph printed.
  void NoticePanelStartState();
  // Hover of section 1..6's header, and its tool tip on ToolTipTarget.
  void SectionLabelMouseMove(int section);
  void MenuItemToolTipText(int section);
  // The panel options of page 2.1 (also run by the rows Label60 and Label61
  // of section 2's inset): the watch over the insets' total height, and the
  // panel's move to the other edge with what stands beside it.
  bool DialogOpenBeforeMove = false;
  bool NoticeOpenBeforeMove = false;
  // A move is under way; another request meanwhile is refused.
  bool PanelMoving = false;
  void OpenMenu1216SMN1();
  void OpenMenu1218SMN1();
  void HideElementsBeforeMove();
  void ShowElementsAfterMove();
  void RegisterPanelOptions();
  // --- Pinning page frames by dropping them on the panel ---
  // A drop on a control of the panel, whose name the dialog's
  // DragTargetName holds: the drop's log line, the pin, the end of the drag
  // and the remove marks of every inset.
  void DragDropBarElement();
  // Pins the dragged frame of the current section's page into that
  // section's inset, and lays the inset out.
  void DragDropSecondMenuElements();
  // Shows slot 1..4 of section 1..6 in its inset, counted as added when it
  // was hidden, and restacks the inset's slots. Says whether it was hidden.
  bool InfMenuPositionFrame(int section, int slot);
  // The drag hint of page frame 1..4 the pointer has just entered: whether
  // the frame is pinned already.
  void FrameMouseMove(int frame);
  // A pin is being made (its inset may still be unfolding).
  bool PinningRuns = false;

  void WireHeaders();
  void WireNotices();
  // The page frames' drag and hover events, the drop and hover-reset
  // handlers of every control of the panel.
  void WireFrames();
  void WireDrops();
  void NoticeArrowClick(int section);
  void NoticeArrowMouseMove(int section);
  void Picture38_Click();
  void Picture38_MouseMove();
  void Label27_MouseMove();
  // After a page switch of the opening: restacks the inset's slots, places
  // its remove marks and records its closed height.
  void LayOutOpenedInset(int section);
  // The section whose header strip this is, or 0.
  int SectionOfHeader(const forms::PictureBox* header) const;
  // Clears an arrow and prints its glyph; the Tag too when asked.
  static void PrintGlyph(forms::PictureBox& arrow, const QString& glyph, bool tag);

  Form1& form;
  SectionTable sections_;
};

}  // namespace taskpanel
