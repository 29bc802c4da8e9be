/*
 * Brings up the main window in stages that each need the one before. The base class builds the
 * controls and timers from the design tables, the member references then find them by name, and
 * the subsystems are created last. Only when all subsystems exist does the constructor body wire
 * them and register the appearance items.
 */
#include "mainwindow/Form1.h"

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "insetcontrols/InsetControls.h"
#include "insets/Insets.h"
#include "mainwindow/ControlTable.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"
#include "tray/Form2.h"
#include "tray/Form3.h"

Form1ControlTree::Form1ControlTree() : forms::Form(QStringLiteral("Form1")) {
  SetCaption(QStringLiteral("Ладовир 2"));
  SetWindowState(forms::WindowMaximized);
  SetIcon(QIcon(QStringLiteral(":/assets/icon.png")));
  forms::BuildControls(*this, Form1Controls(), Form1Timers());
}

// The member's name doubles as the lookup key: a label Foo expands to
// Foo(Get<forms::Label>(QStringLiteral("Foo"))). The trailing comma lets whole lists sit in the
// initialiser list.
#define LADOVIR_BIND(Kind, name) name(Get<Kind>(QStringLiteral(#name))),
#define LADOVIR_LABEL(name) LADOVIR_BIND(forms::Label, name)
#define LADOVIR_PICTURE(name) LADOVIR_BIND(forms::PictureBox, name)
#define LADOVIR_FRAME(name) LADOVIR_BIND(forms::Frame, name)
#define LADOVIR_TEXTBOX(name) LADOVIR_BIND(forms::TextBox, name)
#define LADOVIR_SCROLLBAR(name) LADOVIR_BIND(forms::HScrollBar, name)
#define LADOVIR_SHAPE(name) LADOVIR_BIND(forms::Shape, name)
#define LADOVIR_TIMER(name) name(GetTimer(QStringLiteral(#name))),

Form1::Form1(platform::Platform& services)
    : platform(services),
      FORM1_LABELS(LADOVIR_LABEL) FORM1_PICTURES(LADOVIR_PICTURE) FORM1_FRAMES(LADOVIR_FRAME)
          FORM1_TEXTBOXES(LADOVIR_TEXTBOX) FORM1_SCROLLBARS(LADOVIR_SCROLLBAR) FORM1_SHAPES(LADOVIR_SHAPE)
              FORM1_TIMERS(LADOVIR_TIMER) shell_(std::make_unique<shell::Shell>(*this)),
      reading_(std::make_unique<reading::Reading>(*this)),
      dialog_(std::make_unique<dialog::Dialog>(*this)),
      panel_(std::make_unique<taskpanel::TaskPanel>(*this)),
      insets_(std::make_unique<insets::Insets>(*this)),
      insetcontrols_(std::make_unique<insetcontrols::InsetControls>(*this)),
      appearance_(std::make_unique<appearance::Appearance>(*this)),
      shell(*shell_),
      reading(*reading_),
      dialog(*dialog_),
      panel(*panel_),
      insets(*insets_),
      insetcontrols(*insetcontrols_),
      appearance(*appearance_) {
  // Wiring may cross subsystems, so it stays out of their constructors, which run before the
  // public references are bound.
  shell.Wire();
  dialog.WirePlacement();
  panel.Wire();
  reading.Wire();
  insetcontrols.Wire();
  appearance.RegisterColourItems();
  appearance.RegisterFontItems();
  appearance.RegisterTwoStateItems();
  appearance.RegisterPointerItems();
  appearance.RegisterBackgroundItems();
  appearance.RegisterSlideShowItems();
}

// Defaulted here because unique_ptr needs the complete subsystem and tray types to delete them,
// and the header only declares those.
Form1::~Form1() = default;
