// The animated collapse and grow of an inset after its number of pinned
// slots changed: the sections below slide to where the inset's closed slots
// leave them, and the grow lays the closed inset out.

#include <cmath>

#include "dialog/DialogCalls.h"
#include "forms/PassLoop.h"
#include "insets/Insets.h"
#include "insets/PanelColumn.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "taskpanel/TaskPanel.h"

namespace insets {

namespace {

constexpr int CollapseDivisions = 70;  // a collapse takes about 70 steps
constexpr int SmallestCollapseStep = 5;
constexpr double LessWhenEmpty = 90;    // 570 - 480: no slot, no inset gap
constexpr double SectionSixSlack = 15;  // section 5 stops this close above
constexpr double SectionSixInsetSlack = 30;
constexpr double GrowDistance = 40;  // one grow step is 40 / DropSpeed twips

qint64 Threshold(const Form1& form) { return 30LL * DropSpeedOf(form); }

// How far the collapse of the section still has to go; it goes on while this
// is above 0. The section's own slots are counted afresh on every turn, since
// a handler run between two passes may pin or remove one.
double CollapseRemaining(const Form1& form, int section) {
  const auto& s = form.panel.Sections(section);
  const int slots = form.insets.VisibleSlotCount(section);
  const double closed = slots * form.insets.InsetSlotHeight();
  if (section == taskpanel::SectionCount) return s.inset->Height() - (closed + SectionSixInsetSlack);
  const double empty = slots == 0 ? LessWhenEmpty : 0;
  const double slack = section == 5 ? SectionSixSlack : 0;
  const double target = static_cast<float>(s.header->Top() + closed + NextHeaderBelowClosedSlots - empty + slack);
  return form.panel.Sections(section + 1).header->Top() - target;
}

// How far the grow of the section still has to go; it goes on while this is
// above 0.
double GrowRemaining(const Form1& form, int section) {
  const auto& s = form.panel.Sections(section);
  const double closed = form.insets.VisibleSlotCount(section) * form.insets.InsetSlotHeight();
  if (section == taskpanel::SectionCount) return closed - s.inset->Height();
  const double target = static_cast<float>(s.header->Top() + closed + NextHeaderBelowClosedSlots);
  return target - form.panel.Sections(section + 1).header->Top();
}

// Sections 4 to 6 change their own inset's height with the steps.
bool OwnHeightFollows(int section) { return section >= 4; }

}  // namespace

void Insets::HideInfMenuLabel(int section) {
  AnimationGuard running(*this);
  const auto& s = form.panel.Sections(section);
  const int slots = InfMenuCounter(section);
  const long long extra = std::llrint(s.inset->Height()) - std::llrint(slots * InsetSlotHeight());
  CollapseStep = static_cast<int>(extra / CollapseDivisions);
  // A step must move the sections up: an inset lower than its closed slots
  // would otherwise give a step that moves them down without end.
  if (CollapseStep <= 0) CollapseStep = SmallestCollapseStep;
  const int step = CollapseStep;

  forms::PassLoop loop(form, form.AnimationPassCounter, CollapseRemaining(form, section), step);

  loop.PaceEachStep();
  while (CollapseRemaining(form, section) > 0) {
    if (!loop.Turn()) break;
    if (!loop.Due(Threshold(form))) continue;
    s.inset->SetVisible(false);
    // A step that would leave the inset a negative height keeps its height
    // and still moves the sections below.
    if (OwnHeightFollows(section) && s.inset->Height() - step >= 0)
      s.inset->SetHeight(static_cast<float>(s.inset->Height() - step));
    MoveSectionsBelow(form, section, -step);
    loop.Stepped();
    if (section < taskpanel::SectionCount) Skip([&] { dialog::SupMenuCurrentPosition(form); });
  }
  if (loop.WindowGone()) return;
  if (loop.GaveUp()) {
    // The animation could not finish: put the sections where it would have
    // ended.
    const double rest = CollapseRemaining(form, section);
    if (rest > 0) {
      if (section < taskpanel::SectionCount)
        MoveSectionsBelow(form, section, -rest);
      else
        s.inset->SetHeight(s.inset->Height() - rest);
    }
  }
  Skip([&] { dialog::SupMenuCurrentPosition(form); });
}

void Insets::ShowMenuItems(int section) {
  AnimationGuard running(*this);
  const auto& s = form.panel.Sections(section);
  s.inset->SetVisible(false);
  HideInfMenuLabel(section);

  forms::PassLoop loop(form, form.AnimationPassCounter, GrowRemaining(form, section), GrowDistance / 4);

  loop.PaceEachStep();
  while (GrowRemaining(form, section) > 0) {
    if (!loop.Turn()) break;
    if (!loop.Due(Threshold(form))) continue;
    const double step = GrowDistance / DropSpeedOf(form);
    s.inset->SetVisible(false);
    MoveSectionsBelow(form, section, step);
    if (OwnHeightFollows(section)) s.inset->SetHeight(static_cast<float>(s.inset->Height() + step));
    loop.Stepped();
  }
  if (loop.WindowGone()) return;
  if (loop.GaveUp() && section < taskpanel::SectionCount) {
    const double rest = GrowRemaining(form, section);
    if (rest > 0) MoveSectionsBelow(form, section, rest);
  }

  HideInfMenuItems(section);
  s.inset->SetTop(s.header->Top() + s.header->Height() + InsetBelowHeaderStrip);
  s.inset->SetHeight(VisibleSlotCount(section) * InsetSlotHeight());
  s.inset->SetVisible(true);
  InsetClosedHeight.at(section) = static_cast<int>(std::nearbyint(s.inset->Height()));
}

}  // namespace insets
