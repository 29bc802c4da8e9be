// Opening and closing a slot of an inset: the pass that grows or shrinks the
// inset by one step and moves everything below it, the unfold loop, and the
// two closing loops (before another slot unfolds, and the full close).

#include <algorithm>
#include <cmath>

#include "dialog/DialogCalls.h"
#include "dialog/MenuCatalogue.h"
#include "forms/PassLoop.h"
#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

namespace {
constexpr double PassDistance = 100;  // one pass step is 100 / DropSpeed twips
qint64 PassThreshold(const Form1& form) { return 25LL * DropSpeedOf(form); }
}  // namespace

void Insets::InfMenuPass(int section, int direction) {
  const auto& s = form.panel.Sections(section);
  if (forms::StepDue(form.AnimationPassCounter, PassThreshold(form))) {
    const double step = direction * PassDistance / DropSpeedOf(form);
    Skip([&] { s.inset->SetVisible(false); });
    // The inset stops at height 0: a target it cannot reach by whole steps
    // must not leave it (or the loop) going on below nothing.
    Skip([&] { s.inset->SetHeight(std::max(0.0, static_cast<double>(static_cast<float>(s.inset->Height() + step)))); });
    Skip([&] { MoveSectionsBelow(form, section, step); });
    Skip([&] { PassDialogFollow(section, step); });
    form.AnimationPassCounter = 0;
  }
  if (section < taskpanel::SectionCount) Skip([&] { dialog::SupMenuCurrentPosition(form); });
}

void Insets::PassDialogFollow(int section, double step) {
  auto& dialog = form.Picture6;
  const float lowest = static_cast<float>(form.Height() - dialog.Height() - 120);
  const float besidePanel = static_cast<float>(form.Picture1.Left() + form.Picture1.Width() + 120);
  // A dialog showing the page of a lower section moves with that section's
  // header while it stands level with it or beyond it on the side the
  // header moves away from; opening, only while it fits in the window.
  if (section < taskpanel::SectionCount && (step < 0 || dialog.Top() < lowest)) {
    for (int k = section + 1; k <= taskpanel::SectionCount; ++k) {
      if (form.Label5.Caption() != dialog::Text(dialog::Section(k).title)) continue;
      const float line = static_cast<float>(form.Picture1.Top() + form.panel.Sections(k).header->Top() - 120);
      const bool beyond = step > 0 ? dialog.Top() <= line : dialog.Top() >= line;
      if (beyond && besidePanel == dialog.Left()) dialog.SetTop(static_cast<float>(dialog.Top() + step));
      break;
    }
  }
  if (dialog.Top() > lowest) dialog.SetTop(lowest);
}

bool Insets::OpenInfMenuTo(int section, double height) {
  AnimationGuard running(*this);
  const auto& s = form.panel.Sections(section);
  forms::PassLoop loop(form, form.AnimationPassCounter, height - s.inset->Height(), PassDistance / 4);
  loop.PaceEachStep();
  while (s.inset->Height() < height) {
    if (!loop.Turn()) break;
    const bool due = loop.Due(PassThreshold(form));
    ShowInfMenuOf(section);
    if (due) loop.Stepped();
  }
  if (loop.WindowGone()) return false;
  if (loop.GaveUp()) {
    // The animation could not finish: the inset takes its room at once.
    const double rest = height - s.inset->Height();
    if (rest > 0) {
      s.inset->SetHeight(height);
      MoveSectionsBelow(form, section, rest);
    }
  }
  return true;
}

bool Insets::CloseInfMenuTo(int section, double target) {
  AnimationGuard running(*this);
  const auto& s = form.panel.Sections(section);
  // The target is this loop's own: a close run by a handler between two
  // passes has its own and leaves this one alone.
  forms::PassLoop loop(form, form.AnimationPassCounter, s.inset->Height() - target, PassDistance / 4);
  loop.PaceEachStep();
  while (s.inset->Height() > target) {
    if (!loop.Turn()) break;
    const bool due = loop.Due(PassThreshold(form));
    HideInfMenuOf(section);
    if (due) loop.Stepped();
  }
  if (loop.WindowGone()) return false;
  if (loop.GaveUp()) {
    const double rest = s.inset->Height() - target;
    if (rest > 0) {
      s.inset->SetHeight(std::max(0.0, target));
      MoveSectionsBelow(form, section, -rest);
    }
  }
  return true;
}

void Insets::HideMenuBeforeShow(int section) {
  const auto& s = form.panel.Sections(section);
  const double closed = InsetClosedHeight.at(section);
  if (!(s.inset->Height() > closed)) return;
  if (!CloseInfMenuTo(section, closed)) return;
  RealignDialogAfterClose();
}

void Insets::HideSupInfAllMenu(int section) {
  const int slots = InfMenuCounter(section);
  CloseTargetHeight = static_cast<int>(std::nearbyint(slots * InsetSlotHeight()));
  if (!CloseInfMenuTo(section, CloseTargetHeight)) return;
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
