// The page links of the dialog's page bar: a click switches the section
// shown to the page the link names and rebuilds the section's inset for it;
// a hover lights the link once and refreshes its tool tip on every move; a
// drop hands the point to the dialog's drop routine for page-bar labels.

#include <cmath>

#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

namespace {

// Twips rounded to whole twips, halves to the even one.
qint16 WholeTwips(float value) { return static_cast<qint16>(std::nearbyint(value)); }

}  // namespace

void Dialog::PageLink_Click(forms::Label& link) {
  form.shell.LogAction(link.Name(), false, QStringLiteral("CLICK"));
  HideInformationLabels();
  ActiveLabel = &link;
  SelectMenu();
}

void Dialog::PageLink_DragDrop(forms::Label& link, float x, float y) {
  DragTargetName = link.Name().toUpper();
  ActiveLabel = &link;
  DropX = WholeTwips(x);
  DropY = WholeTwips(y);
  SecondMenuChooseItemLabelDragDrop();
}

void Dialog::PageLink_MouseMove(forms::Label& link) {
  if (!Hovered.IsSet(link)) {
    LabelMouseMove();
    ActiveLabel = &link;
    SecondMenuItemsVision();
    if (SupMenuHoverHighlight) link.SetForeColor(SupMenuExtraHighlightColor.AsLong());
    Hovered[link] = true;
  }
  ActiveLabel = &link;
  SupMenuToolTipText();
}

void Dialog::SelectMenu() {
  reading::Reading& reading = form.reading;
  insets::Insets& insets = form.insets;
  taskpanel::TaskPanel& panel = form.panel;
  reading.NoResumeOnce = true;
  insets.InsetSlotCount = 0;
  PageLinkUsed = true;
  HideMenuElements();
  SecondMenuSetColor_111();
  SecondMenuSetColor_112();
  SecondMenuSetColor_113();
  SecondMenuSetColor_114();

  // Sections 5 and 6 have one page: their insets are only laid out again.
  const int section = SectionShown();
  if (section < 1 || section > SectionCount) return;
  insets.HideInfMenuLabels(section);
  insets.HideInfBarMenu(section);
  if (section <= 4) SelectSectionMenu(section);
  insets.InfLabelsTopPosition(section);
  if (section == 3) reading.ReadParam();

  // Beside the section's header, unless the user placed the dialog; never
  // below the window's bottom edge, nor above its top margin.
  const forms::Control* header =
      panel.CurrentSectionHeader ? panel.CurrentSectionHeader : panel.Sections(section).header;
  const float besideHeader = static_cast<float>(header->Top() + form.Picture1.Top() - 120);
  const float lowest = static_cast<float>(BottomLimit(form));
  if (lowest >= besideHeader) {
    if (SupMenuMoved[section])
      SupMenuPosition();
    else
      form.Picture6.SetTop(besideHeader);
  } else {
    form.Picture6.SetTop(lowest);
  }

  for (int s = 1; s <= SectionCount; ++s) insets.HideLabelsPositionOf(s);
  SecondMenuItemsVisibility();
  // The mark is meant for a placement during this switch only; one that no
  // placement took would keep the next resume from happening.
  reading.NoResumeOnce = false;
}

}  // namespace dialog
