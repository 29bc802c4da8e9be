#pragma once
// A main window set up as start-up leaves the task panel (3915 wide, insets
// at Left 0 and Height 120, all hidden), with helpers to pin slots and to lay
// the panel's column out by its rule, independently of the code under test.

#include <gtest/gtest.h>

#include <initializer_list>

#include "AppFixture.h"
#include "DesignSizes.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "taskpanel/TaskPanel.h"

namespace insetstest {

class InsetFixture : public support::AppFixture {
 public:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    forms::Pacing::SetPassHook({});
    AppFixture::TearDown();
  }

  // A new window in the start state; table-driven tests take one per case.
  void Fresh() {
    Form1& f = Create();
    f.Picture1.SetWidth(support::DesignPanelWidth);
    f.Picture1.SetHeight(11295);
    for (int s = 1; s <= 6; ++s) {
      Sec(s).inset->SetLeft(0);
      Sec(s).inset->SetHeight(120);
      Sec(s).inset->SetVisible(false);
    }
    // Visible at design inside the hidden inset; the opening of section 1 at
    // start-up hides it.
    f.Picture16.SetVisible(false);
    f.dialog.DropSpeed = 2;
    f.AnimationPassCounter = 0;
  }

  Form1& F() { return *form; }
  // Public here, for the hooks of table-driven cases.
  using AppFixture::Sec;

  // Makes the given slots (1..4) of the section visible with captions.
  void Pin(int section, std::initializer_list<int> slots) {
    for (int slot : slots) {
      auto* label = Sec(section).slots[slot - 1];
      label->SetCaption(QStringLiteral("Рамка %1").arg(slot));
      label->SetVisible(true);
    }
  }
  // Gives the section's inset a closed layout of its visible slots (plus
  // `extra` twips of an open slot) and stands everything below by the rule.
  void Show(int section, double extra = 0) {
    int n = 0;
    for (auto* slot : Sec(section).slots) n += slot->Visible() ? 1 : 0;
    Sec(section).inset->SetHeight(n * 510 + extra);
    Sec(section).inset->SetVisible(true);
  }
  // Header 1 at 120; each inset 450 below its header when shown; the next
  // header 120 below a shown inset or 480 below a header whose inset is
  // hidden.
  void LayOutColumn() {
    double top = 120;
    for (int s = 1; s <= 6; ++s) {
      Sec(s).header->SetTop(top);
      Sec(s).inset->SetTop(top + 450);
      top = Sec(s).inset->Visible() ? top + 450 + Sec(s).inset->Height() + 120 : top + 480;
    }
  }
  // Unfolds the section's slot: row 1 shown with a caption, inset taller by
  // `extra`; the column below is laid out again.
  void Unfold(int section, double extra) {
    Sec(section).rows[0]->SetCaption(QStringLiteral("Пункт"));
    Sec(section).rows[0]->SetVisible(true);
    Show(section, extra);
    LayOutColumn();
  }
  double HeaderTop(int s) { return Sec(s).header->Top(); }
};

}  // namespace insetstest
