/*
 * Fills the panel's table with the addresses of the form's controls, so that routines can loop
 * over sections without naming controls. Each row is an aggregate initialiser, matched to the
 * fields of Section purely by position. No control is read or changed here and the table owns none
 * of them, so it is good only while the form lives.
 */
#include "taskpanel/SectionTable.h"

#include "mainwindow/Form1.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace taskpanel {

SectionTable MakeSectionTable(Form1& f) {
  SectionTable t;
  // The index is the section number less one, as TaskPanel::Sections expects. Neighbouring fields
  // are often Label pointers, so two swapped entries would still compile.
  t[0] = {1, QStringLiteral("Пользовательский интерфейс"), &f.Picture2, &f.Label1, nullptr, nullptr, &f.Label46,
          &f.Picture30, &f.Picture11, &f.Label14,
          {&f.Label38, &f.Label39, &f.Label40, &f.Label41}, {&f.Label42, &f.Label43, &f.Label44, &f.Label45},
          {&f.Shape2, &f.Shape3, &f.Shape4, &f.Shape5}, {&f.Label72, &f.Label73, &f.Label74, &f.Label75}};
  // Control numbers need not rise with the slot: slot 1's remove mark is Label83 and slot 4's is
  // Label80. Only the place within the braces ties a control to its slot.
  t[1] = {2, QStringLiteral("Специальные настройки"), &f.Picture3, &f.Label2, nullptr, nullptr, &f.Label47,
          &f.Picture31, &f.Picture14, &f.Label15,
          {&f.Label56, &f.Label57, &f.Label58, &f.Label59}, {&f.Label60, &f.Label61, &f.Label62, &f.Label63},
          {&f.Shape10, &f.Shape11, &f.Shape12, &f.Shape13}, {&f.Label83, &f.Label82, &f.Label81, &f.Label80}};
  // Label14 is also section 1's page link, just as sections 2 and 4 share Label15.
  t[2] = {3, QStringLiteral("Параметры чтения"), &f.Picture4, &f.Label3, nullptr, nullptr, &f.Label48,
          &f.Picture32, &f.Picture13, &f.Label14,
          {&f.Label31, &f.Label35, &f.Label36, &f.Label37}, {&f.Label20, &f.Label32, &f.Label33, &f.Label34},
          {&f.Shape6, &f.Shape7, &f.Shape8, &f.Shape9}, {&f.Label79, &f.Label78, &f.Label77, &f.Label76}};
  t[3] = {4, QStringLiteral("Дополнительная информация"), &f.Picture5, &f.Label4, nullptr, nullptr, &f.Label50,
          &f.Picture33, &f.Picture15, &f.Label15,
          {&f.Label64, &f.Label65, &f.Label66, &f.Label67}, {&f.Label68, &f.Label69, &f.Label70, &f.Label71},
          {&f.Shape14, &f.Shape15, &f.Shape16, &f.Shape17}, {&f.Label84, &f.Label85, &f.Label86, &f.Label87}};
  // From here on title and pageLink are null, so loops over all rows must test them before use.
  t[4] = {5, QStringLiteral("Авторизация пользователя"), &f.Picture20, nullptr, &f.Picture22, &f.Label90, &f.Label91,
          &f.Picture34, &f.Picture23, nullptr,
          {&f.Label103, &f.Label102, &f.Label101, &f.Label100}, {&f.Label99, &f.Label98, &f.Label97, &f.Label96},
          {&f.Shape21, &f.Shape22, &f.Shape23, &f.Shape24}, {&f.Label95, &f.Label94, &f.Label93, &f.Label92}};
  t[5] = {6, QStringLiteral("Сообщение об ошибках"), &f.Picture18, nullptr, &f.Picture19, &f.Label89, &f.Label88,
          &f.Picture35, &f.Picture24, nullptr,
          {&f.Label104, &f.Label105, &f.Label106, &f.Label107}, {&f.Label108, &f.Label109, &f.Label110, &f.Label111},
          {&f.Shape28, &f.Shape27, &f.Shape26, &f.Shape25}, {&f.Label112, &f.Label113, &f.Label114, &f.Label115}};
  return t;
}

}  // namespace taskpanel
// clang-format on
