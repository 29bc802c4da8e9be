// Section 2, special settings: how the dialog and the panel behave, the
// security centre, and two pages kept for later use.

#include "dialog/CatalogueRows.h"
#include "dialog/PageTables.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace dialog {

using namespace rows;

// Page p of section 2 stands at index p - 1, in the same layout as section 1. The page links do
// not join all four pages: pages 1 and 2 link only to each other, page 3 links to the other three,
// and page 4 links back to pages 1 and 2. No link on the first two pages therefore leads to the
// last two. The State items of page 1 name OpenMenu1207SMN1 to OpenMenu1210SMN1, which are methods
// of Dialog itself, and their captions come from the Menu21 routine through targets 1 to 4.
const std::array<MenuPage, 4>& BehaviourPages() {
  // In a Toggle the first text is shown while the setting holds, and the wording does not tell
  // which is which. While TaskPanelOnRight holds the item offers the left side, but while
  // AskPasswordOnSettingsChange holds it says that the password is asked for. On page 2 the two
  // frames swap places with the condition: header open puts frame 1 at 1560 and frame 3 at 3120,
  // header closed puts frame 3 at 1560 and the hidden frame 1 at 3120. Its heightFrame is 3 in
  // both cases, because frame 2, which the other pages name, is never shown there.
  static const std::array<MenuPage, 4> pages{{
      {.section = 2, .page = 1, .name = "Поведение объектов", .title = "Поведение объектов",
       .toolTip = "Настройка поведения видимых объектов и управление программой",
       .links = {"Центр безопасности", "", ""}, .heightFrame = 2, .heightFrameOtherwise = 2,
       .stateCaptions = StateCaptions::Menu21,
       .frames = {{
           {.number = 1, .caption = "Выпадающие диалоги", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Выпадающие диалоги",
            .items = {State("Label7", 1, 1, "OpenMenu1207SMN1"), State("Label9", 1, 3, "OpenMenu1209SMN1"),
                      State("Label8", 2, 2, "OpenMenu1208SMN1"), State("Label10", 2, 4, "OpenMenu1210SMN1")}},
           {.number = 3, .caption = "Панель управления", .place = {3120, 1455}, .placeOtherwise = {3120, 1455},
            .slot = 2, .slotCaption = "Панель управления",
            .items = {Toggle("Label16", 1, Setting::InsetHeightWatchOff,
                             "Не следить за общей высотой информационных вставок",
                             "Следить за общей высотой информационных вставок", "OpenMenu1216SMN1"),
                      Item("Label22", 1),
                      Toggle("Label18", 2, Setting::TaskPanelOnRight, "Расположить панель задач в левой части экрана",
                             "Расположить панель задач в правой части экрана", "OpenMenu1218SMN1"),
                      Item("Label17", 2)}},
           {.number = 2, .caption = "Данная программа", .place = {4675, 1455}, .placeOtherwise = {4675, 1455},
            .slot = 3, .slotCaption = "Данная программа",
            .items = {Item("Label21", 1, "Свернуть окно данной программы в область задач", "OpenMenu1221SMN1"),
                      Item("Label23", 1),
                      Item("Label11", 2, "Завершить текущий сеанс работы в программе", "OpenMenu1211SMN1"),
                      Item("Label12", 2)}},
           Parked(4, {7935, 1455}),
       }}},

      // With the log-in header closed the user frame leaves the page and the
      // error frame moves up into its place.
      {.section = 2, .page = 2, .name = "Центр безопасности", .title = "Центр безопасности",
       .toolTip = "Настройка параметров безопасности и отслеживание ошибок",
       .links = {"Поведение объектов", "", ""}, .condition = Setting::AuthorizationHeaderOpen, .heightFrame = 3,
       .heightFrameOtherwise = 3,
       .frames = {{
           {.number = 1, .caption = "Пользователь", .shown = Shown::WhileCondition, .place = {1560, 1455},
            .placeOtherwise = {3120, 1455}, .onlyMovedOtherwise = true, .slot = 1, .slotCaption = "Пользователь",
            .items = {Toggle("Label7", 1, Setting::EntryPasswordSet, "Убрать пароль для входа в программу",
                             "Установить пароль для входа в программу", "OpenMenu1207SMN2"),
                      Item("Label9", 1),
                      Toggle("Label8", 2, Setting::AskPasswordOnSettingsChange,
                             "Запрашивать пароль при изменении настроек",
                             "Не запрашивать пароль при изменении настроек", "OpenMenu1208SMN2"),
                      Item("Label10", 2)}},
           {.number = 3, .caption = "Отслеживание ошибок", .place = {3120, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 2, .slotCaption = "Отслеживание ошибок",
            .items = {Item("Label16", 1, "Сообщить автору о возможной ошибке", "OpenMenu1216SMN2"),
                      Item("Label22", 1),
                      Toggle("Label18", 2, Setting::ReportStartupFailures,
                             "Не сообщать о сбоях при загрузке программы",
                             "Сообщать о сбоях при загрузке программы", "OpenMenu1218SMN2"),
                      Item("Label17", 2)}},
           // Hidden here, yet its Label11 keeps a handler that only direct
           // calls reach.
           {.number = 2, .shown = Shown::Never, .place = {4675, 1455}, .placeOtherwise = {4675, 1455},
            .items = {Item("Label21", 1), Item("Label23", 1), Item("Label11", 2, "", "OpenMenu1211SMN2"),
                      Item("Label12", 2)}},
           Parked(4, {7935, 1455}),
       }}},

      {.section = 2, .page = 3, .name = "Управление чтением", .title = "Управление чтением",
       .links = {"Центр безопасности", "Поведение объектов", "Остальные настройки"}, .heightFrame = 2,
       .heightFrameOtherwise = 2,
       .frames = {{
           Empty(1, "Личный список", {1560, 1455}, Shown::Always, 1, "Личный список"),
           Empty(3, "", {3120, 1455}, Shown::Always, 2, "2"),
           Empty(2, "", {4675, 1455}, Shown::Always, 3, "3"),
           Parked(4, {7935, 1455}),
       }}},

      {.section = 2, .page = 4, .name = "Остальные настройки", .title = "Остальные настройки",
       .links = {"Центр безопасности", "Поведение объектов", ""}, .heightFrame = 2, .heightFrameOtherwise = 2,
       .frames = {{
           Empty(1, "", {1560, 1455}, Shown::Always, 1, "1"),
           Empty(3, "", {3120, 1455}, Shown::Always, 2, "2"),
           Empty(2, "", {4675, 1455}, Shown::Always, 3, "3"),
           Parked(4, {7935, 1455}),
       }}},
  }};
  // The reference stays valid until the program ends, since the table is a static built on the
  // first call. The array type fixes the count at four, but a page left out of the list would
  // still compile: the later pages would move up one index and the last would be an empty record.
  // Pages 3 and 4 therefore keep their entries although their frames have no item captions or
  // handlers. Empty gives those frames the labels that belong to their number and the same place
  // under either condition.
  return pages;
}

}  // namespace dialog
// clang-format on
