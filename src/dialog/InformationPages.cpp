// Sections 4, 5 and 6: information about the program and its updates, the
// log-in page and the error report page.

#include "dialog/CatalogueRows.h"
#include "dialog/PageTables.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace dialog {

using namespace rows;

namespace {

// Pages 4.2 and 4.4 are kept for later use: three numbered frames, no items.
constexpr MenuPage NumberedPage(int page, const char* name, double thirdFrameTop) {
  // Builds a section 4 page from its page number, its name and the top of frame 3. That frame
  // stands second in the list and takes slot 2, while frame 2 stands third and takes slot 3, so
  // frame number and slot are not interchangeable. With thirdFrameTop 3120 the tops run 1560,
  // 3120, 4675 down the page; page 4 passes 3125 and moves only the middle frame. The name is what
  // a page link's caption is matched against. Neither a title nor a tool tip is given here, and
  // SupMenuToolTipText leaves a link's tip unchanged for a page whose toolTip is null.
  return {.section = 4, .page = page, .name = name, .heightFrame = 2, .heightFrameOtherwise = 2,
          .frames = {{
              Empty(1, "1", {1560, 1455}, Shown::Always, 1, "1"),
              Empty(3, "2", {thirdFrameTop, 1455}, Shown::Always, 2, "2"),
              Empty(2, "3", {4675, 1455}, Shown::Always, 3, "3"),
              Parked(4, {7935, 1455}),
          }}};
}

}  // namespace

// One table serves three sections, so an entry is identified by its section and page fields and
// not by its index: page 3 of section 4 is at index 2, and section 6 is at index 5. Links are tied
// to pages by text. The link "Проверить обновления" on page 4.1 equals the name of page 4.3, whose
// own link equals the name of 4.1, so renaming a page means changing both strings. Three entries
// share the name "Общая информация" without a clash, because FindPageByName is also given the
// section.
const std::array<MenuPage, 6>& InformationPages() {
  // The array size is part of the return type, so adding a page means raising it here and in the
  // declaration. In each entry heightFrame is the number of the lowest frame that is not parked: 2
  // on page 4.1, where frame 2 has top 4675, but 1 on page 4.3, where frames 2, 3 and 4 are
  // parked. Items without a caption still name their label, and SecondMenuItemsVisibility hides a
  // label whose caption is empty. An items list that opens with a designated initialiser needs the
  // extra braces, since a single one would be taken for the inner array.
  static const std::array<MenuPage, 6> pages{{
      {.section = 4, .page = 1, .name = "Общая информация", .title = "Общая информация",
       .toolTip = "Информация о программе и об авторе", .links = {"Проверить обновления", "", ""},
       .heightFrame = 2, .heightFrameOtherwise = 2,
       .frames = {{
           {.number = 1, .caption = "Автор", .place = {1560, 1455}, .placeOtherwise = {1560, 1455}, .slot = 1,
            .slotCaption = "Автор",
            .items = {Item("Label7", 1, "Разработчиком программы является Korvane", "OpenMenu1407FoMN1"),
                      Item("Label9", 1),
                      Item("Label8", 2, "Посетить официальный веб сайт автора", "OpenMenu1408FoMN1"),
                      Item("Label10", 2)}},
           {.number = 3, .caption = "О программе", .place = {3120, 1455}, .placeOtherwise = {3120, 1455},
            .slot = 2, .slotCaption = "О программе",
            .items = {Item("Label16", 1, "Текущая версия данной программы  -  1.0.0.0", "OpenMenu1416FoMN1"),
                      Item("Label22", 1),
                      Item("Label18", 2, "Программа создана  -  23.08.2005 года", "OpenMenu1418FoMN1"),
                      Item("Label17", 2)}},
           {.number = 2, .caption = "Обсуждение софта", .place = {4675, 1455}, .placeOtherwise = {4675, 1455},
            .slot = 3, .slotCaption = "Обсуждение софта",
            .items = {Item("Label21", 1, "Обсудить данную программу на форуме", "OpenMenu1421FoMN1"),
                      Item("Label23", 1), Item("Label11", 2, "Послать свой отзыв о программе", "OpenMenu1411FoMN1"),
                      Item("Label12", 2)}},
           Parked(4, {7935, 1455}),
       }}},

      NumberedPage(2, "2", 3120),

      {.section = 4, .page = 3, .name = "Проверить обновления", .title = "Проверить обновления",
       .toolTip = "Проверка имеющихся обновлений программы", .links = {"Общая информация", "", ""},
       .heightFrame = 1, .heightFrameOtherwise = 1,
       .frames = {{
           {.number = 1, .caption = "Проверка обновлений", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Проверка обновлений",
            .items = {Item("Label7", 1, "Проверить обновления на сайте разработчика", "OpenMenu1407FoMN3"),
                      Item("Label9", 1),
                      Item("Label8", 2, "Просмотреть историю создания программы", "OpenMenu1408FoMN3"),
                      Item("Label10", 2)}},
           Parked(3, {2640, 1455}, "Информация о новой версии"),
           Parked(2, {4675, 1455}),
           Parked(4, {7935, 1455}),
       }}},

      NumberedPage(4, "4", 3125),

      // The log-in page: its only page has a title and no links; the name
      // serves the link tool tip alone, as sections 5 and 6 switch no pages.
      {.section = 5, .page = 1, .name = "Общая информация", .title = "Общая информация",
       .toolTip = "Авторизация пользователя в программе", .heightFrame = 2, .heightFrameOtherwise = 2,
       .preview = PreviewRule::Hide,
       .frames = {{
           {.number = 1, .caption = "Авторизоваться", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Авторизоваться",
            .items = {{{.label = "Label7", .row = 1, .caption = "Введите имя пользователя",
                       .companion = Companion::NameBox},
                      Item("Label9", 1),
                      {.label = "Label8", .row = 2, .caption = "Введите пароль", .companion = Companion::PasswordBox},
                      Item("Label10", 2)}}},
           {.number = 2, .caption = "Действия пользователя", .place = {3120, 975}, .placeOtherwise = {3120, 975},
            .slot = 3, .slotCaption = "Действия пользователя",
            .items = {Item("Label21", 1, "Закончить авторизацию пользователя в данной программе",
                           "OpenMenu1521FiMN1"),
                      Item("Label23", 1), Item("Label11", 2), Item("Label12", 2)}},
           Parked(3, {3120, 3150}),
           Parked(4, {7935, 1455}),
       }}},

      {.section = 6, .page = 1, .name = "Общая информация", .title = "Общая информация",
       .toolTip = "Просмотр отчёта и информации об ошибке", .heightFrame = 2, .heightFrameOtherwise = 2,
       .frames = {{
           {.number = 1, .caption = "Сведения", .place = {1560, 1455}, .placeOtherwise = {1560, 1455}, .slot = 1,
            .slotCaption = "Сведения",
            .items = {{{.label = "Label7", .row = 1, .caption = "Фатальный сбой был зафиксирован ",
                       .composed = Composed::FailureDate},
                      Item("Label9", 1), Item("Label8", 2, "Составлен отчёт об ошибке , которая вызвала проблему ..."),
                      Item("Label10", 2)}}},
           {.number = 3, .caption = "Просмотреть отчёт", .place = {3120, 3150}, .placeOtherwise = {3120, 3150},
            .slot = 2, .slotCaption = "Просмотреть отчёт", .fill = Companion::ReportBox, .items = Blank3()},
           {.number = 2, .caption = "Действия пользователя", .place = {6375, 975}, .placeOtherwise = {6375, 975},
            .slot = 3, .slotCaption = "Действия пользователя",
            .items = {Item("Label21", 1, "Отослать этот отчёт автору", "OpenMenu1621SiMN1"),
                      Toggle("Label23", 1, Setting::ErrorReportSent, "Убрать диалог об ошибках",
                             "Не отсылать данный отчёт", "OpenMenu1623SiMN1"),
                      Item("Label11", 2), Item("Label12", 2)}},
           Parked(4, {7935, 1455}),
       }}},
  }};
  // The table is built once, on the first call, and lives until the program ends, so references
  // and pointers to its pages stay valid between calls.
  return pages;
}

}  // namespace dialog
// clang-format on
