// The section headers: a click on a title or a section button opens or
// closes the section's page in the drop-down dialog; moving over either
// lights the header, redraws the section's notice arrow and describes the
// section's current page in the tool tip.

#include "dialog/Dialog.h"
#include "dialog/MenuCatalogue.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

// The dialog counts as animating between these widths.
constexpr double AnimatingFrom = 90;
constexpr double AnimatingTo = 7200;

}  // namespace

void TaskPanel::Wire() {
  WireHeaders();
  WireNotices();
  WireFrames();
  WireDrops();
  RegisterPanelOptions();
}

bool TaskPanel::SectionLabelClick(int section) {
  if (section < 1 || section > SectionCount) return false;
  if (!IsDocked()) return false;
  // A click while the dialog opens or closes is refused whole: the dialog
  // and everything that acts on its section stay as they are.
  const double width = form.Picture6.Width();
  if (width >= AnimatingFrom && width <= AnimatingTo) return false;
  CurrentSection = section;
  CurrentSectionHeader = Sections(section).header;
  form.dialog.ShowHideSupMenu();
  return true;
}

void TaskPanel::SectionLabelMouseMove(int section) {
  if (form.dialog.Hovered.IsSet(*Sections(section).button)) return;
  if (section == 5 && form.shell.AuthorizationHeaderClosed) return;
  if (section == 6 && form.shell.ErrorHeaderClosed) return;
  const Section& s = Sections(section);
  form.dialog.LabelMouseMove();
  s.button->SetBackStyle(forms::Opaque);
  if (s.titleBox) {
    s.titleBox->SetBackColor(s.button->BackColor());
    s.titleBox->Cls();
    s.titleBox->Print(s.titleText);
  }
  form.dialog.Hovered[*s.button] = true;
  CurrentNoticeArrow = s.noticeArrow;
  if (!NoticeArmed[section]) {
    s.noticeArrow->SetVisible(false);
    return;
  }
  ShowErrorText();
  PrintNoticeGlyph(section);
}

void TaskPanel::MenuItemToolTipText(int section) {
  if (!ToolTipTarget) return;
  const int page = form.dialog.SectionPage[section];
  if (page < 1 || page > dialog::PagesPerSection) return;
  // The page's own description; pages without one clear the tool tip.
  const dialog::MenuPage* found = dialog::FindPage(section, page);
  ToolTipTarget->SetToolTipText(found && found->toolTip ? dialog::Text(found->toolTip) : QString());
}

void TaskPanel::WireHeaders() {
  for (const auto& s : sections_) {
    const int section = s.number;
    // The title logs its click with two TABs, the section button with one.
    forms::Control* title = s.title ? static_cast<forms::Control*>(s.title) : s.titleBox;
    const std::pair<forms::Control*, bool> controls[] = {{title, true}, {s.button, false}};
    for (auto [control, twoTabs] : controls) {
      control->Click = [this, control, twoTabs, section] {
        form.shell.LogAction(control->Name(), twoTabs, QStringLiteral("CLICK"));
        if (!SectionLabelClick(section)) form.shell.LogRefusal();
      };
      control->MouseMove = [this, control, section](int, int, float, float) {
        SectionLabelMouseMove(section);
        ToolTipTarget = control;
        MenuItemToolTipText(section);
      };
    }
  }
}

}  // namespace taskpanel
