#pragma once
// What the tests read of the reading trainer's own work values, which no
// other part of the program reads: the file number of the text, the last
// rotation, the line rule's height and the records of a text-window drag.

#include "reading/Reading.h"

struct ReadingProbe {
  static int ReaderFileNumber(const reading::Reading& r) { return r.ReaderFileNumber; }
  static int LastRandomAngle(const reading::Reading& r) { return r.LastRandomAngle; }
  static double TiltRadians(const reading::Reading& r) { return r.TiltRadians; }
  static double LineRuleHeight(const reading::Reading& r) { return r.LineRuleHeight; }
  static bool ResumeAfterTextDrag(const reading::Reading& r) { return r.ResumeAfterTextDrag; }
  static bool TextJustDropped(const reading::Reading& r) { return r.TextJustDropped; }
  // Left-over drag records, as a drag that no placement consumed leaves
  // them, for the tests of the placement that clears them.
  static void LeaveDragRecords(reading::Reading& r) { r.TextJustDropped = r.ResumeAfterTextDrag = true; }
};
