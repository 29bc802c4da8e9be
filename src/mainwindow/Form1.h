#pragma once
// The main window: every control of the screen, the program's files, the
// animations' shared pass counter, and one object per subsystem holding that
// subsystem's fields and procedures.
// Subsystems reach each other through their Form1& (form.panel.CurrentSection,
// form.dialog.SecondMenuItemsVisibility()).

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/HScrollBar.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "mainwindow/ControlNames.h"
#include "platform/Platform.h"
#include "storage/FileTable.h"

#include <memory>

namespace shell {
class Shell;
}
namespace reading {
class Reading;
}
namespace dialog {
class Dialog;
}
namespace taskpanel {
class TaskPanel;
}
namespace insets {
class Insets;
}
namespace insetcontrols {
class InsetControls;
}
namespace appearance {
class Appearance;
}
namespace tray {
class Form2;
class Form3;
}  // namespace tray

// Builds the control tree from the design table before Form1's members bind
// to it.
class Form1ControlTree : public forms::Form {
 public:
  Form1ControlTree();
};

class Form1 : public Form1ControlTree {
 public:
  explicit Form1(platform::Platform& services);
  ~Form1() override;

  platform::Platform& platform;
  storage::FileTable files;

#define LADOVIR_FORM1_MEMBER(Kind, name) Kind& name;
#define LADOVIR_LABEL(name) LADOVIR_FORM1_MEMBER(forms::Label, name)
#define LADOVIR_PICTURE(name) LADOVIR_FORM1_MEMBER(forms::PictureBox, name)
#define LADOVIR_FRAME(name) LADOVIR_FORM1_MEMBER(forms::Frame, name)
#define LADOVIR_TEXTBOX(name) LADOVIR_FORM1_MEMBER(forms::TextBox, name)
#define LADOVIR_SCROLLBAR(name) LADOVIR_FORM1_MEMBER(forms::HScrollBar, name)
#define LADOVIR_SHAPE(name) LADOVIR_FORM1_MEMBER(forms::Shape, name)
#define LADOVIR_TIMER(name) LADOVIR_FORM1_MEMBER(forms::Timer, name)
  FORM1_LABELS(LADOVIR_LABEL)
  FORM1_PICTURES(LADOVIR_PICTURE)
  FORM1_FRAMES(LADOVIR_FRAME)
  FORM1_TEXTBOXES(LADOVIR_TEXTBOX)
  FORM1_SCROLLBARS(LADOVIR_SCROLLBAR)
  FORM1_SHAPES(LADOVIR_SHAPE)
  FORM1_TIMERS(LADOVIR_TIMER)
#undef LADOVIR_LABEL
#undef LADOVIR_PICTURE
#undef LADOVIR_FRAME
#undef LADOVIR_TEXTBOX
#undef LADOVIR_SCROLLBAR
#undef LADOVIR_SHAPE
#undef LADOVIR_TIMER
#undef LADOVIR_FORM1_MEMBER

  // The shared pass counter of every animation loop. A step acts when the
  // counter reaches or passes its threshold; it is wide so that a loop that
  // starts above its threshold cannot overflow it.
  qint64 AnimationPassCounter = 0;

  // The subsystems, one object each. Form1 owns them in this order and
  // destroys them in the reverse one; no subsystem's constructor reaches
  // another (they are wired to each other after all are made). Held
  // through pointers so that this header needs none of their definitions:
  // a file includes the headers of the subsystems it uses.
 private:
  std::unique_ptr<shell::Shell> shell_;
  std::unique_ptr<reading::Reading> reading_;
  std::unique_ptr<dialog::Dialog> dialog_;
  std::unique_ptr<taskpanel::TaskPanel> panel_;
  std::unique_ptr<insets::Insets> insets_;
  std::unique_ptr<insetcontrols::InsetControls> insetcontrols_;
  std::unique_ptr<appearance::Appearance> appearance_;

 public:
  shell::Shell& shell;
  reading::Reading& reading;
  dialog::Dialog& dialog;
  taskpanel::TaskPanel& panel;
  insets::Insets& insets;
  insetcontrols::InsetControls& insetcontrols;
  appearance::Appearance& appearance;

  // The tray component, receiving its events (none after UnloadTray), and
  // the never-shown holder of the report box's popup menu, made at its
  // first use.
  std::unique_ptr<tray::Form3> tray;
  std::unique_ptr<tray::Form2> Form2;
};
