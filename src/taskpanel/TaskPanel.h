#pragma once
// The task panel: the six section headers, their notice arrows and the
// panel's shared section fields.

#include <QString>
#include <array>

#include "taskpanel/PinnedFrames.h"
#include "taskpanel/SectionTable.h"

namespace forms {
class Control;
class PictureBox;
}  // namespace forms
class Form1;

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
  // Per section 1..6 ([0] unused).
  std::array<QString, 7> NoticeCode{};
  std::array<bool, 7> NoticeArmed{};
  std::array<bool, 7> NoticeOpen{};
  bool TaskPanelOnRight = false;
  bool DialogOpensLeft = false;
  // Drag state, all cleared together by FrameDragOverFalse.
  std::array<bool, 5> PageFrameDragged{};  // frames 1..4 ([0] unused)
  bool SupMenuDragging = false;
  bool TextLabelDragged = false;
  bool TiltedTextDragged = false;
  bool InsetHeightWatchOff = false;
  // The notice message Label27 has had its first move of a hover.
  bool NoticeMessageHovered = false;
  PinnedFrames PinnedFrameFlags;

  // The panel is docked at the left or the right edge (not moving).
  bool IsDocked() const;

  // Start-up: section fields, panel colours, insets at Left 0 and Height 120
  // on a panel 3915 wide, bullets beside the rows, marks and notice arrows at
  // the panel's right end.
  void SetStartState();
  // Start-up: sections 1..4 opened on their start pages with their default
  // pinned frames, then the headers of sections 5 and 6 under section 4.
  void OpenSectionsAtStartUp();

  // Openers of sections 1..4 on the page their link names; 5 and 6 do nothing.
  void ShowMenu01();
  void ShowMenu02();
  void ShowMenu03();
  void ShowMenu04();
  void ShowMenu05() {}
  void ShowMenu06() {}
  // Opens section 1..4 on the page named by its page link's caption.
  void OpenSection(int section);
  // Opens section 1..4 on its page 1..4 with its current pinned frames: the
  // log-in's opening after the user's pages and flags were loaded.
  // Sections 5 and 6 have one page and nothing to open.
  void OpenSectionOnPage(int section, int page);
  // The name of page 1..4 of section 1..4, as its page link shows it.
  static QString PageName(int section, int page);

  // LastTaskPanelObject = the lowest visible element from section 4's
  // header down.
  // Notices: slide the notice panel out beside CurrentSectionHeader, slide
  // it in, redraw the current notice arrow, arm section 2's arrow.
  void ShowErrorTextGeneral();
  void HideErrorText();
  void PrintErrorText();
  void ShowErrorTextParam02();
  // A click on the header of section 1..6.
  void SectionLabelClick(int section);
  void LastMenuObject();
  // The notice arrows and the notice panel's buttons at the panel's right end.
  void ErrorLabelsPosition();
  // Ends every drag in progress.
  void FrameDragOverFalse();

 private:
  Form1& form;
  SectionTable sections_;
};

}  // namespace taskpanel
