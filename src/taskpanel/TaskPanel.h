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
  std::array<bool, 5> PageFrameDragged{};  // frames 1..4
  bool InsetHeightWatchOff = false;
  PinnedFrames PinnedFrameFlags;

  // The panel is docked at the left or the right edge (not moving).
  bool IsDocked() const;

  // Openers of sections 1..4 on the page their link names; 5 and 6 do nothing.
  void ShowMenu01();
  void ShowMenu02();
  void ShowMenu03();
  void ShowMenu04();
  void ShowMenu05() {}
  void ShowMenu06() {}
  void OpenSection(int section);

  void LastMenuObject();
  void ErrorLabelsPosition();
  void FrameDragOverFalse();

 private:
  Form1& form;
  SectionTable sections_;
};

}  // namespace taskpanel
