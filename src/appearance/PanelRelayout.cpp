// Fitting the task panel to the text widths of a new typeface: the panel's
// width from the widest section title and the widest inset caption, and
// everything whose width or place follows the panel's width.

#include <QString>

#include "appearance/Appearance.h"
#include "dialog/SupMenuSettings.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace appearance {

namespace {

constexpr double MinimumPanelWidth = 3915;
constexpr double TitleMargin = 600;
constexpr double ItemMargin = 855;
constexpr double Gap = 120;
constexpr double RightNoticeOffset = 300;
constexpr double ButtonBelowTitle = 60;
// The inset caption the item candidate is measured with.
const QString WidestSlotCaption = QStringLiteral("Свойства остальных пунктов");

// The panel's new width: the variant's own candidate is tested first, and a
// candidate that does not beat the other one leaves the width as it is.
double PanelWidth(double current, double first, double second) {
  if (first > MinimumPanelWidth) return first > second ? first : current;
  return second > MinimumPanelWidth ? second : MinimumPanelWidth;
}

}  // namespace

void Appearance::TaskPanelRelayout(Relayout variant) {
  const bool title = variant == Relayout::Title;
  taskpanel::TaskPanel& panel = form.panel;
  forms::PictureBox& p1 = form.Picture1;

  const QString caption = form.Label41.Caption();
  form.Label41.SetCaption(WidestSlotCaption);
  const double titleCandidate = form.Label1.Width() + TitleMargin;
  const double itemCandidate = form.Label41.Width() + ItemMargin;
  p1.SetWidth(title ? PanelWidth(p1.Width(), titleCandidate, itemCandidate)
                    : PanelWidth(p1.Width(), itemCandidate, titleCandidate));
  // A panel docked at the right stays docked: it grows to the left.
  if (panel.TaskPanelOnRight) p1.SetLeft(form.Width() - p1.Width() - Gap);

  forms::PictureBox& notice = form.Picture36;
  if (!panel.TaskPanelOnRight)
    notice.SetLeft(p1.Left() + p1.Width() + Gap);
  else if (notice.Width() > Gap)
    notice.SetLeft(p1.Left() - notice.Width() - Gap);  // open, left of the panel
  else
    notice.SetLeft(form.Width() - p1.Width() - RightNoticeOffset);
  form.Label41.SetCaption(caption);

  form.insets.HideLabelsPosition();
  for (int k = 1; k <= taskpanel::SectionCount; ++k) {
    const taskpanel::Section& s = panel.Sections(k);
    s.header->SetWidth(p1.Width());
    if (title) {
      const forms::Control& height = s.title ? static_cast<const forms::Control&>(*s.title) : *s.titleMeasure;
      s.button->SetHeight(height.Height() + ButtonBelowTitle);
    }
    s.button->SetWidth(p1.Width());
  }
  if (title) form.Picture12.SetLeft((form.Frame3.Width() - form.Picture12.Width()) / 2);
  for (int k = 1; k <= taskpanel::SectionCount; ++k) panel.Sections(k).inset->SetWidth(p1.Width());
  if (title) form.Picture16.SetLeft((form.Picture11.Width() - form.Picture16.Width()) / 2);

  const taskpanel::PerSection<bool>& moved = dialog::Settings(form).SupMenuMoved;
  forms::PictureBox& dialog = form.Picture6;
  if (!panel.TaskPanelOnRight) {
    const double beside = p1.Left() + p1.Width() + Gap;
    const int s = panel.CurrentSection;
    const bool moves = title || (s >= 1 && s <= 4 && (!moved[s] || beside > dialog.Left()));
    if (moves) dialog.SetLeft(beside);
  } else if (dialog.Left() + dialog.Width() + Gap > p1.Left()) {
    // Left of a right-docked panel, as the dialog opens there.
    dialog.SetLeft(std::max(Gap, p1.Left() - dialog.Width() - Gap));
  }

  if (title) {
    form.shell.ErrorLabelName();
    form.shell.AuthorizationLabelName();
  }
}

}  // namespace appearance
