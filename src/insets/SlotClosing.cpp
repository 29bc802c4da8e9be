// Closing an open slot of an inset with the animated closing passes, as far
// as the height keeper needs it: the full close of a section and the
// closing pass it drives.

#include <algorithm>
#include <cmath>

#include "forms/PassLoop.h"
#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"

namespace insets {

namespace {
constexpr double PassDistance = 100;  // one pass step is 100 / DropSpeed twips
qint64 PassThreshold(const Form1& form) { return 25LL * DropSpeedOf(form); }
}  // namespace

void Insets::HideInfMenuOf(int section) {
  const auto& s = form.panel.Sections(section);
  if (forms::StepDue(form.AnimationPassCounter, PassThreshold(form))) {
    const double step = PassDistance / DropSpeedOf(form);
    s.inset->SetVisible(false);
    // The inset stops at height 0: a target it cannot reach by whole steps
    // must not leave it (or the loop) going on below nothing.
    s.inset->SetHeight(std::max(0.0, static_cast<double>(static_cast<float>(s.inset->Height() - step))));
    MoveSectionsBelow(form, section, -step);
    form.AnimationPassCounter = 0;
  }
  if (section < taskpanel::SectionCount) Skip([&] { form.dialog.SupMenuCurrentPosition(); });
}

void Insets::HideSupInfAllMenu(int section) {
  const auto& s = form.panel.Sections(section);
  const int slots = InfMenuCounter(section);
  CloseTargetHeight = static_cast<int>(std::nearbyint(slots * InsetSlotHeight()));
  const int target = CloseTargetHeight;

  forms::PassLoop loop(form, form.AnimationPassCounter, s.inset->Height() - target, PassDistance / 4);
  while (s.inset->Height() > target) {
    if (!loop.Turn()) break;
    const bool due = loop.Due(PassThreshold(form));
    HideInfMenuOf(section);
    if (due) loop.Stepped();
  }
  if (loop.WindowGone()) return;
  if (loop.GaveUp()) {
    const double rest = s.inset->Height() - target;
    if (rest > 0) {
      s.inset->SetHeight(target);
      MoveSectionsBelow(form, section, -rest);
    }
  }
  RealignDialogAfterClose();
  InfLabelsTopPosition(section);
}

void Insets::RealignDialogAfterClose() {
  auto& dialog = form.Picture6;
  const float roomBelow = static_cast<float>(form.Height() - dialog.Height() - 120);
  const float besidePanel = static_cast<float>(form.Picture1.Left() + form.Picture1.Width() + 120);
  if (roomBelow > dialog.Top() && besidePanel == dialog.Left() && form.panel.CurrentSectionHeader)
    dialog.SetTop(form.panel.CurrentSectionHeader->Top() + form.Picture1.Top() - 120);
}

}  // namespace insets
