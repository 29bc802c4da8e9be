#pragma once
// What the tests read of the insets' own records, which no other part of the
// program reads (the collapse's step, the height keeper's choice), and the
// insets' own passes that the tests take one at a time.

#include "insets/Insets.h"

struct InsetsProbe {
  using Insets = insets::Insets;
  static int CollapseStep(const Insets& i) { return i.CollapseStep; }
  static int SlotToClose(const Insets& i) { return i.SlotToClose; }
  static const forms::Control* LowestPanelObject(const Insets& i) { return i.LowestPanelObject; }

  static void InfMenuPass(Insets& i, int section, int direction) { i.InfMenuPass(section, direction); }
  static void ShowInfMenuOf(Insets& i, int section) { i.ShowInfMenuOf(section); }
  static void HideInfMenuOf(Insets& i, int section) { i.HideInfMenuOf(section); }
};
