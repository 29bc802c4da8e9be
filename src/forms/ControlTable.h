#pragma once
// A window's controls as data: one row per control with its design values,
// read once to make the controls. Rows name their container, which must come
// earlier in the table (or be the form itself).

#include <span>

#include "forms/Control.h"

namespace forms {

class Form;

inline constexpr Colour Unset = -1;

struct ControlDef {
  const char* Name;
  ControlKind Kind;
  const char* Container = nullptr;  // nullptr: the form
  double Left = 0, Top = 0, Width = 0, Height = 0;
  const char* Caption = nullptr;  // labels and frames
  Colour BackColor = Unset;
  Colour ForeColor = Unset;
  double FontSize = 0;  // 0: the container's font
  bool Bold = false;
  int BackStyle = -1;     // labels and shapes; -1 keeps the kind's default
  bool AutoSize = false;  // labels and picture boxes
  bool Visible = true;
  int DragMode = DragManual;
  const char* ToolTip = nullptr;
  int BorderStyle = -1;  // -1 keeps the kind's default
  bool MultiLine = false;
  const char* PasswordChar = nullptr;  // text boxes
  int ScaleMode = 0;                   // 0 keeps twips
  int Alignment = 0;
  bool Enabled = true;
  // Shapes only.
  int Figure = 0;
  Colour FillColor = Unset;
  Colour BorderColor = Unset;
  int FillStyle = -1;
};

struct TimerDef {
  const char* Name;
  int Interval;
  bool Enabled = false;
};

// Makes the controls and timers of the tables on the form, in table order.
void BuildControls(Form& form, std::span<const ControlDef> controls, std::span<const TimerDef> timers = {});

}  // namespace forms
