#pragma once
// What the tests read of the inset controls' own records, which no other
// part of the program reads: the last step of a reading number and of the
// tilt angle.

#include "insetcontrols/InsetControls.h"

struct InsetControlsProbe {
  using Controls = insetcontrols::InsetControls;
  static int NumericStep(const Controls& c) { return c.NumericStep; }
  static int AngleStep(const Controls& c) { return c.AngleStep; }
};
