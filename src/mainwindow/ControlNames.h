/*
 * Keeps the control and timer names as X-macro lists: each applies the macro passed as X to its
 * names in turn, so one list can yield declarations, bindings or strings without being retyped.
 * The lists carry bare names only; kind, container, position and starting state stand in the rows
 * of ControlTable.cpp, which spell the same names as strings, so a name changed here must change
 * there too. Label numbers skip 29 and 30, which have no row there either.
 */
#pragma once

// The tables below are laid out by hand, a row a line.
// clang-format off
// The names of the main window's controls and timers by kind. Form1 declares
// one member per name and binds it to the control its table made.

#define FORM1_LABELS(X) \
  X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) \
  X(Label7) X(Label8) X(Label9) X(Label10) X(Label11) X(Label12) \
  X(Label13) X(Label14) X(Label15) X(Label16) X(Label17) X(Label18) \
  X(Label19) X(Label20) X(Label21) X(Label22) X(Label23) X(Label24) \
  X(Label25) X(Label26) X(Label27) X(Label28) X(Label31) X(Label32) \
  X(Label33) X(Label34) X(Label35) X(Label36) X(Label37) X(Label38) \
  X(Label39) X(Label40) X(Label41) X(Label42) X(Label43) X(Label44) \
  X(Label45) X(Label46) X(Label47) X(Label48) X(Label49) X(Label50) \
  X(Label51) X(Label52) X(Label53) X(Label54) X(Label55) X(Label56) \
  X(Label57) X(Label58) X(Label59) X(Label60) X(Label61) X(Label62) \
  X(Label63) X(Label64) X(Label65) X(Label66) X(Label67) X(Label68) \
  X(Label69) X(Label70) X(Label71) X(Label72) X(Label73) X(Label74) \
  X(Label75) X(Label76) X(Label77) X(Label78) X(Label79) X(Label80) \
  X(Label81) X(Label82) X(Label83) X(Label84) X(Label85) X(Label86) \
  X(Label87) X(Label88) X(Label89) X(Label90) X(Label91) X(Label92) \
  X(Label93) X(Label94) X(Label95) X(Label96) X(Label97) X(Label98) \
  X(Label99) X(Label100) X(Label101) X(Label102) X(Label103) X(Label104) \
  X(Label105) X(Label106) X(Label107) X(Label108) X(Label109) X(Label110) \
  X(Label111) X(Label112) X(Label113) X(Label114) X(Label115) X(Label116) \
  X(Label117) X(Label118) X(Label119) X(Label120) X(Label121) X(Label122) \
  X(Label123) X(Label124)

// Many of these boxes are containers: Picture1 holds the section strips and insets, Picture6 the
// dialog's parts.
#define FORM1_PICTURES(X) \
  X(Picture1) X(Picture2) X(Picture3) X(Picture4) X(Picture5) X(Picture6) \
  X(Picture7) X(Picture8) X(Picture9) X(Picture10) X(Picture11) X(Picture12) \
  X(Picture13) X(Picture14) X(Picture15) X(Picture16) X(Picture17) X(Picture18) \
  X(Picture19) X(Picture20) X(Picture21) X(Picture22) X(Picture23) X(Picture24) \
  X(Picture25) X(Picture26) X(Picture27) X(Picture28) X(Picture29) X(Picture30) \
  X(Picture31) X(Picture32) X(Picture33) X(Picture34) X(Picture35) X(Picture36) \
  X(Picture37) X(Picture38) X(Picture39)

#define FORM1_FRAMES(X) \
  X(Frame1) X(Frame2) X(Frame3) X(Frame4)

#define FORM1_TEXTBOXES(X) \
  X(Text1) X(Text2) X(Text3)

// Numbers don't follow the screen order: in Frame2, HScroll6 is the upper bar (top 480) and
// HScroll5 the lower (top 960).
#define FORM1_SCROLLBARS(X) \
  X(HScroll1) X(HScroll2) X(HScroll3) X(HScroll4) X(HScroll5) X(HScroll6) \
  X(HScroll7) X(HScroll8)

// Shape1 is the rectangle around Label19; the others are round bullets.
#define FORM1_SHAPES(X) \
  X(Shape1) X(Shape2) X(Shape3) X(Shape4) X(Shape5) X(Shape6) \
  X(Shape7) X(Shape8) X(Shape9) X(Shape10) X(Shape11) X(Shape12) \
  X(Shape13) X(Shape14) X(Shape15) X(Shape16) X(Shape17) X(Shape18) \
  X(Shape19) X(Shape20) X(Shape21) X(Shape22) X(Shape23) X(Shape24) \
  X(Shape25) X(Shape26) X(Shape27) X(Shape28)

// ShowAuthorizationLabel is a timer in spite of its name, so it belongs here and not among the
// labels.
#define FORM1_TIMERS(X) \
  X(ReadTimer) X(LocalTimeTimer) X(TotalTimeTimer) X(SlideShowTimer) X(ModifyPictureTimer) X(HotKeyTimer) \
  X(WorkTimeTimer) X(AuthorizationLabelTimer) X(HideErrorLabelTimer) X(ShowAuthorizationLabel)
// clang-format on
