#pragma once
// The main window's controls and timers as design values: one row per name
// of ControlNames.h, containers before their children, in the stacking order
// the window needs. forms::BuildControls makes them.

#include <span>

#include "forms/ControlTable.h"

std::span<const forms::ControlDef> Form1Controls();
std::span<const forms::TimerDef> Form1Timers();
