#pragma once
// The main window without its start-up, with the few start values the
// dialog's pages read set as start-up sets them.

#include "AppFixture.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"

namespace dialogtest {

class DialogFixture : public support::AppFixture {
 protected:
  Form1& Window() {
    Form1& f = Create();
    f.SlideShowTimer.SetInterval(1000);
    f.dialog.SupMenuHighlightColor = storage::Variant::Long(0x80);
    f.dialog.DropSpeed = 2;
    f.dialog.SupMenuMoveLocked = true;
    f.reading.TextWindowCount = 2;
    for (int mode = 1; mode <= reading::ModeCount; ++mode) {
      f.reading.CharsPerWindowByMode[mode] = 200;
      f.reading.TextWidthByMode[mode] = 400;
      f.reading.DelayTimeByMode[mode] = 1000;
      f.reading.TiltAngleByMode[mode] = 180;
      f.reading.ConstantTiltAngleByMode[mode] = 1;
    }
    return f;
  }
};

}  // namespace dialogtest
