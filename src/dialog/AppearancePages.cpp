// Section 1, the program's looks: background and pictures, the reading
// text, the task panel and insets, the dialog.

#include "dialog/CatalogueRows.h"
#include "dialog/PageTables.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace dialog {

using namespace rows;

// Page p of section 1 stands at index p - 1. The table itself never changes; what varies at run
// time is reached through keys in it: a setting for a Toggle, a choice value for a Pick, a caption
// target for a State. Handler names are such keys too. RunTwoStateItem compares the name it gets
// with its own table and then looks the item up by page and label, so an item moved to another
// label or page has to move in TwoStateItems as well. For example, "OpenMenu1123FMN3" is Label23
// on page 3 in both tables, and its bold option shows in inset row Label44.
const std::array<MenuPage, 4>& AppearancePages() {
  // A frame's number decides which four labels it owns, not where it stands: 1 has Label7 to
  // Label10, 2 has Label11, 12, 21 and 23, 3 has Label16, 17, 18 and 22, 4 has Label51 to Label54.
  // Shown frames are listed by the first number of their place, and heightFrame names the last of
  // them, so a frame added below it needs that field changed. Frames a page does without are still
  // written, as Parked, which hides them. Items go row by row, so Pick values can read 1, 3, 2, 4:
  // BackgroundModeChoice 3 belongs to Label9 here and to inset row Label44.
  static const std::array<MenuPage, 4> pages{{
      {.section = 1, .page = 1, .name = "Основные параметры", .title = "Основные параметры",
       .toolTip = "Изменение фонового рисунка , указателя мыши , цвета фона",
       .links = {"Текст для чтения", "Панель управления", "Выпадающие диалоги"},
       .heightFrame = 2, .heightFrameOtherwise = 2, .stateCaptions = StateCaptions::Menu11,
       .preview = PreviewRule::Show,
       .frames = {{
           {.number = 1, .caption = "Фоновый рисунок", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Фоновый рисунок", .mark = Choice::BackgroundModeChoice,
            .items = {Pick("Label7", 1, "Растянуть на весь экран", 1, "OpenMenu1107FMN1"),
                      Pick("Label9", 1, "Расположить по центру", 3, "OpenMenu1109FMN1"),
                      Pick("Label8", 2, "Замостить весь экран", 2, "OpenMenu1108FMN1"),
                      Pick("Label10", 2, "Установить вручную", 4, "OpenMenu1110FMN1")}},
           {.number = 3, .caption = "Слайд шоу рисунков", .place = {3120, 3150}, .placeOtherwise = {3120, 3150},
            .slot = 2, .slotCaption = "Слайд шоу рисунков", .fill = Companion::SlidePreview, .items = Blank3()},
           {.number = 4, .caption = "Управление показами", .place = {6380, 1455}, .placeOtherwise = {6380, 1455},
            .slot = 3, .slotCaption = "Управление показами", .mark = Choice::SlideShowTransition,
            .items = {State("Label51", 1, 1, "OpenMenu1151FMN1"), State("Label53", 1, 2, "OpenMenu1153FMN1"),
                      Pick("Label52", 2, "Переход с затемнениями", 1, "OpenMenu1152FMN1"),
                      Pick("Label54", 2, "Мгновенный переход", 2, "OpenMenu1154FMN1")}},
           {.number = 2, .caption = "Дополнительные настройки", .place = {7940, 1455},
            .placeOtherwise = {7940, 1455}, .slot = 4, .slotCaption = "Дополнительные настройки",
            .items = {Item("Label11", 1, "Цвет фона программы", "OpenMenu1111FMN1"),
                      Item("Label12", 1, "Выбрать указатель мыши", "OpenMenu1112FMN1"),
                      Toggle("Label21", 2, Setting::WallpaperRemoved, "Вернуть фоновые обои",
                             "Удалить фоновые обои", "OpenMenu1121FMN1"),
                      Item("Label23", 2, "Указатель по - умолчанию", "OpenMenu1123FMN1")}},
       }}},

      {.section = 1, .page = 2, .name = "Текст для чтения", .title = "Текст для чтения",
       .toolTip = "Изменение внешнего вида текста для чтения",
       .links = {"Панель управления", "Основные параметры", "Выпадающие диалоги"},
       .heightFrame = 2, .heightFrameOtherwise = 2, .stateCaptions = StateCaptions::Menu12,
       .preview = PreviewRule::Keep,
       .frames = {{
           {.number = 1, .caption = "Основные настройки", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Основные настройки",
            .items = {Item("Label7", 1, "Выбрать цвет фона", "OpenMenu1107FMN2"),
                      Item("Label9", 1, "Выбрать цвет границы", "OpenMenu1109FMN2"),
                      Item("Label8", 2, "Выбрать цвет букв", "OpenMenu1108FMN2"),
                      Item("Label10", 2, "Изменить шрифт букв", "OpenMenu1110FMN2")}},
           {.number = 2, .caption = "Дополнительные настройки", .place = {3120, 975}, .placeOtherwise = {3120, 975},
            .slot = 4, .slotCaption = "Дополнительные настройки",
            .items = {State("Label11", 1, 2, "OpenMenu1111FMN2"), State("Label12", 1, 3, "OpenMenu1112FMN2"),
                      Item("Label21", 2), Item("Label23", 2)}},
           Parked(3, {3120, 2790}),
           Parked(4, {7935, 1455}),
       }}},

      {.section = 1, .page = 3, .name = "Панель управления", .title = "Панель управления",
       .toolTip = "Изменение внешнего вида панели управления и информационной вставки",
       .links = {"Текст для чтения", "Основные параметры", "Выпадающие диалоги"},
       .heightFrame = 2, .heightFrameOtherwise = 2, .stateCaptions = StateCaptions::Menu13,
       .frames = {{
           {.number = 1, .caption = "Основные настройки", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Основные настройки",
            .items = {Item("Label7", 1, "Выбрать цвет фона", "OpenMenu1107FMN3"),
                      Item("Label9", 1, "Подсветка главных пунктов", "OpenMenu1109FMN3"),
                      Item("Label8", 2, "Выбрать цвет букв", "OpenMenu1108FMN3"),
                      Item("Label10", 2, "Изменить шрифт текста", "OpenMenu1110FMN3")}},
           {.number = 3, .caption = "Информационная вставка", .place = {3120, 1455},
            .placeOtherwise = {3120, 1455}, .slot = 2, .slotCaption = "Информационная вставка",
            .items = {Item("Label16", 1, "Изменить цвет фона", "OpenMenu1116FMN3"),
                      Item("Label22", 1, "Подсветка главных пунктов", "OpenMenu1122FMN3"),
                      Item("Label18", 2, "Изменить цвет букв", "OpenMenu1118FMN3"),
                      Item("Label17", 2, "Выбрать шрифт пунктов", "OpenMenu1117FMN3")}},
           {.number = 2, .caption = "Свойства остальных пунктов", .place = {4680, 1455},
            .placeOtherwise = {4680, 1455}, .slot = 3, .slotCaption = "Свойства остальных пунктов",
            .items = {State("Label21", 1, 1, "OpenMenu1121FMN3"), State("Label23", 1, 3, "OpenMenu1123FMN3"),
                      State("Label11", 2, 2, "OpenMenu1111FMN3"), State("Label12", 2, 4, "OpenMenu1112FMN3")}},
           Parked(4, {7935, 1455}),
       }}},

      {.section = 1, .page = 4, .name = "Выпадающие диалоги", .title = "Выпадающие диалоги",
       .toolTip = "Изменение внешнего вида выпадающего диалога и его заголовка",
       .links = {"Текст для чтения", "Панель управления", "Основные параметры"},
       .heightFrame = 2, .heightFrameOtherwise = 2, .stateCaptions = StateCaptions::Menu14,
       .frames = {{
           {.number = 1, .caption = "Основное меню", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Основное меню",
            .items = {Item("Label7", 1, "Выбрать цвет фона", "OpenMenu1107FMN4"),
                      Item("Label9", 1, "Выбрать цвет подсветки", "OpenMenu1109FMN4"),
                      Item("Label8", 2, "Выбрать цвет букв", "OpenMenu1108FMN4"),
                      Item("Label10", 2, "Изменить шрифт текста", "OpenMenu1110FMN4")}},
           {.number = 3, .caption = "Дополнительное меню", .place = {3120, 1455}, .placeOtherwise = {3120, 1455},
            .slot = 2, .slotCaption = "Дополнительное меню",
            .items = {Item("Label16", 1, "Изменить цвет фона", "OpenMenu1116FMN4"),
                      Item("Label22", 1, "Изменить цвет подсветки", "OpenMenu1122FMN4"),
                      Item("Label18", 2, "Изменить цвет букв", "OpenMenu1118FMN4"),
                      Item("Label17", 2, "Выбрать шрифт текста", "OpenMenu1117FMN4")}},
           {.number = 4, .caption = "Свойства пунктов", .place = {4675, 1455}, .placeOtherwise = {4675, 1455},
            .slot = 3, .slotCaption = "Свойства пунктов",
            .items = {State("Label51", 1, 1, "OpenMenu1151FMN4"), State("Label53", 1, 3, "OpenMenu1153FMN4"),
                      State("Label52", 2, 2, "OpenMenu1152FMN4"), State("Label54", 2, 4, "OpenMenu1154FMN4")}},
           {.number = 2, .caption = "Параметры заголовков", .place = {6245, 1455}, .placeOtherwise = {6245, 1455},
            .slot = 4, .slotCaption = "Параметры заголовков",
            .items = {Item("Label21", 1, "Выбрать цвет фона", "OpenMenu1121FMN4"),
                      Item("Label23", 1, "Выбрать цвет подсветки", "OpenMenu1123FMN4"),
                      Item("Label11", 2, "Выбрать цвет букв", "OpenMenu1111FMN4"),
                      Item("Label12", 2, "Изменить шрифт текста", "OpenMenu1112FMN4")}},
       }}},
  }};
  // The table is built on the first call and lives until the program ends, so callers may keep the
  // reference or pointers into it. Its texts also serve as keys. A page link opens the page its
  // caption names, so each link must repeat that page's name to the letter.
  // SetLightOnChosenLabel_111 and _113 recognise inset rows by "Растянуть на весь экран", "Переход
  // с затемнениями" and "Мгновенный переход", so a rewording has to be made there too.
  // RunTwoStateItem takes a page caption other than its exact "on" text as off, apart from the
  // text background, and would then switch the option on.
  return pages;
}

}  // namespace dialog
// clang-format on
