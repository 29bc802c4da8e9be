// Section 3, reading parameters: modes, reading control, the numbers of
// the reading, and the statistics.

#include "dialog/CatalogueRows.h"
#include "dialog/PageTables.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace dialog {

using namespace rows;

namespace {

// A statistics line: the text and the value while a file was ever opened;
// before that the first row warns and the second stays empty.
constexpr MenuItem Statistic(const char* label, int row, const char* text, Composed value) {
  // The row number alone picks the fallback text: row 1 gets the warning and any other row an
  // empty string. So Statistic("Label7", 1, ...) warns while Statistic("Label8", 2, ...) stays
  // blank, and a frame holding one of each shows the warning once instead of twice. The setting
  // tested here is the same FileEverOpened that page 4 uses as its condition, so captions and
  // frame places change over together; change one and the other has to follow. No handler is
  // given, as these lines only report. Designated initialisers must keep the order in which
  // MenuItem declares its fields, or the code doesn't compile.
  return {.label = label, .row = row, .caption = text,
          .captionOff = row == 1 ? "Внимание ! Текстовый файл не был выбран ..." : "",
          .when = Setting::FileEverOpened, .composed = value};
}

// A caption with a scroll bar beside it.
constexpr MenuItem WithBar(const char* label, const char* caption, Companion bar) {
  // The row is fixed at 1, so the callers on page 3 fill the frame's other three places with plain
  // Item entries, one more in row 1 and two in row 2. The caption has no off text and no setting
  // to choose by, and there is no handler: the number changes through the bar, whose changes
  // arrive in Dialog::ScrollBar_Change. The tilt angle row on page 1 also has a bar but is written
  // out in full, because it needs two captions, a setting and a handler as well.
  return {.label = label, .row = 1, .caption = caption, .companion = bar};
}

}  // namespace

// Page names double as lookup keys. SelectSectionMenu passes the clicked link's caption on and
// SelectSectionPage finds the page by that name, so each entry in links must match another page's
// name letter for letter: "Информация" on page 1 leads to page 4. Frame numbers are keys too, for
// the pinned flags and for the special cases of page 1 frame 1 and page 3 frame 4 in
// SelectSectionPage, so renumbering a frame breaks them. Slots are counted separately from 1, with
// 0 meaning none: on page 1, frame 3 has slot 1 and lands at index 0 of the section's slots.
const std::array<MenuPage, 4>& ReadingPages() {
  static const std::array<MenuPage, 4> pages{{
      // The tilt frame stands only while the text is tilted.
      {.section = 3, .page = 1, .name = "Режимы чтения", .title = "Режимы чтения",
       .toolTip = "Настройка основных и специальных режимов чтения",
       .links = {"Информация", "Общие настройки", "Управление чтением"}, .condition = Setting::TiltedText,
       .heightFrame = 1, .heightFrameOtherwise = 2, .stateCaptions = StateCaptions::Menu31,
       .frames = {{
           {.number = 3, .caption = "Основные режимы", .place = {1560, 1455}, .placeOtherwise = {1560, 1455},
            .slot = 1, .slotCaption = "Основные режимы", .mark = Choice::ReadingMode,
            .items = {Pick("Label16", 1, "Обычный текст", 1, "OpenMenu1316TMN1"),
                      Pick("Label22", 1, "Разбросанный текст", 3, "OpenMenu1322TMN1"),
                      Pick("Label18", 2, "Движущийся текст", 2, "OpenMenu1318TMN1"),
                      Pick("Label17", 2, "Цикличное перемещение", 4, "OpenMenu1317TMN1")}},
           {.number = 2, .caption = "Специальные режимы", .place = {3120, 1455}, .placeOtherwise = {3120, 1455},
            .slot = 2, .slotCaption = "Специальные режимы",
            .items = {State("Label21", 1, 1, "OpenMenu1321TMN1"), State("Label23", 1, 2, "OpenMenu1323TMN1"),
                      State("Label11", 2, 3, "OpenMenu1311TMN1"), State("Label12", 2, 4, "OpenMenu1312TMN1")}},
           {.number = 1, .caption = "Настройка угла наклона", .shown = Shown::WhileCondition,
            .place = {4685, 975}, .placeOtherwise = {4685, 975}, .slot = 3,
            .slotCaption = "Настройка угла наклона",
            .items = {{{.label = "Label7", .row = 1, .caption = "Постоянный угол наклона",
                       .captionOff = "Случайный угол наклона", .when = Setting::ConstantTiltAngle,
                       .companion = Companion::TiltAngleBar, .handler = "OpenMenu1307TMN1"},
                      Item("Label9", 1), Item("Label8", 2), Item("Label10", 2)}}},
           Parked(4, {7935, 1455}),
       }}},

      // Text sources 2 and 4 are blank items: choosing them marks nothing
      // that can be seen.
      {.section = 3, .page = 2, .name = "Управление чтением", .title = "Управление чтением",
       .toolTip = "Выбор текста и управление чтением",
       .links = {"Информация", "Режимы чтения", "Общие настройки"}, .heightFrame = 3, .heightFrameOtherwise = 3,
       .frames = {{
           {.number = 1, .caption = "Выбор текста для чтения", .place = {1560, 975}, .placeOtherwise = {1560, 975},
            .slot = 1, .slotCaption = "Выбор текста для чтения", .mark = Choice::TextSource,
            .items = {Pick("Label7", 1, "Из указанного файла", 1, "OpenMenu1307TMN2"),
                      Pick("Label9", 1, "Из буфера обмена", 3, "OpenMenu1309TMN2"),
                      Pick("Label8", 2, "", 2, "OpenMenu1308TMN2"), Pick("Label10", 2, "", 4, "OpenMenu1310TMN2")}},
           {.number = 3, .caption = "Общее управление чтением", .place = {2640, 975},
            .placeOtherwise = {2640, 975}, .slot = 2, .slotCaption = "Общее управление чтением",
            .items = {Toggle("Label16", 1, Setting::TextOpen, "Закрыть читаемый файл", "Открыть читаемый файл",
                             "OpenMenu1316TMN2"),
                      Toggle("Label22", 1, Setting::ReadingRuns, "Приостановить чтение", "Возобновить чтение",
                             "OpenMenu1322TMN2"),
                      Item("Label18", 2), Item("Label17", 2)}},
           Parked(2, {4195, 1455}),
           Parked(4, {7935, 1455}),
       }}},

      // The frame of the text windows' number belongs to the scattered mode.
      {.section = 3, .page = 3, .name = "Общие настройки", .title = "Общие настройки",
       .toolTip = "Настройка числовых параметров чтения",
       .links = {"Информация", "Режимы чтения", "Управление чтением"}, .condition = Setting::ReadingModeIsThree,
       .heightFrame = 4, .heightFrameOtherwise = 2,
       .frames = {{
           {.number = 1, .caption = "Количественные данные", .place = {1560, 975}, .placeOtherwise = {1560, 975},
            .slot = 1, .slotCaption = "Количественные данные",
            .items = {WithBar("Label7", "Общее количество символов", Companion::CharsBar), Item("Label9", 1),
                      Item("Label8", 2), Item("Label10", 2)}},
           {.number = 3, .caption = "Временные параметры", .place = {2640, 975}, .placeOtherwise = {2640, 975},
            .slot = 2, .slotCaption = "Временные параметры",
            .items = {WithBar("Label16", "Время демонстрации текста", Companion::DelayBar), Item("Label22", 1),
                      Item("Label18", 2), Item("Label17", 2)}},
           {.number = 2, .caption = "Числовые настройки", .place = {3715, 975}, .placeOtherwise = {3715, 975},
            .slot = 3, .slotCaption = "Числовые настройки",
            .items = {WithBar("Label21", "Ширина текстового окна", Companion::WidthBar), Item("Label23", 1),
                      Item("Label11", 2), Item("Label12", 2)}},
           {.number = 4, .caption = "Остальные данные", .shown = Shown::WhileCondition, .place = {4805, 975},
            .placeOtherwise = {4805, 975}, .slot = 4, .slotCaption = "Остальные данные",
            .items = {WithBar("Label51", "Число текстовых окон", Companion::WindowCountBar), Item("Label53", 1),
                      Item("Label52", 2), Item("Label54", 2)}},
       }}},

      // Two rows per frame once a file was opened, one row before.
      {.section = 3, .page = 4, .name = "Информация", .title = "Информация",
       .toolTip = "Просмотр информации о прочитанном тексте",
       .links = {"Режимы чтения", "Общие настройки", "Управление чтением"}, .condition = Setting::FileEverOpened,
       .heightFrame = 2, .heightFrameOtherwise = 2,
       .frames = {{
           {.number = 1, .caption = "Количество прочитанного", .place = {1560, 1455}, .placeOtherwise = {1560, 975},
            .slot = 1, .slotCaption = "Количество прочитанного",
            .items = {Statistic("Label7", 1, "Количество символов прочитанных в этом тексте  >  ",
                                Composed::CharsReadInText),
                      Item("Label9", 1),
                      Statistic("Label8", 2, "Количество символов прочитанных всего  >  ", Composed::CharsReadTotal),
                      Item("Label10", 2)}},
           {.number = 3, .caption = "Затраченное время", .place = {3120, 1455}, .placeOtherwise = {2635, 975},
            .slot = 2, .slotCaption = "Затраченное время",
            .items = {Statistic("Label16", 1, "Время затраченное на чтение в этом тексте  >  ", Composed::TimeInText),
                      Item("Label22", 1),
                      Statistic("Label18", 2, "Время затраченное на чтение всего  >  ", Composed::TimeTotal),
                      Item("Label17", 2)}},
           {.number = 2, .caption = "Дополнительно", .place = {4675, 1455}, .placeOtherwise = {3720, 975},
            .slot = 3, .slotCaption = "Дополнительно",
            .items = {Statistic("Label21", 1, "Свойства выбранного файла  -  размер  >  ", Composed::FileSize),
                      Item("Label23", 1),
                      Statistic("Label11", 2, "Свойства выбранного файла  -  имя  >  ", Composed::FileName),
                      Item("Label12", 2)}},
           {.number = 4, .place = {6245, 1455}, .placeOtherwise = {4795, 975}, .items = Blank4()},
       }}},
  }};
  // The table is built on the first call, which the language makes thread-safe, and lives until
  // the program ends, so callers may keep the reference and pointers to its pages or frames. Its
  // size is part of the type: a fifth page needs the 4 changed here and in PageTables.h, while a
  // page removed without that change leaves a blank entry at the end. When moving frames, keep the
  // two numbers of a place adding up to less than the next frame's first number, as on page 4:
  // 1560 + 1455 = 3015, before 3120, and otherwise 1560 + 975 = 2535, before 2635.
  return pages;
}

}  // namespace dialog
// clang-format on
