/*
 * Describes, in one constant table, what each listed slot of the inset pages unfolds: its frame
 * caption, its up to four rows, the room they take and how the unfolded slot is recognised. The
 * small constexpr builders shape single rows and the frames that repeat a pattern, and the table
 * spells out the rest field by field. Code outside gets at it through two functions, one giving
 * the whole table and one finding an entry by section, page and slot. The same three numbers key
 * the table of row actions, so captions here and actions there describe the same rows and have to
 * be changed together. Nothing here changes at run time: settings, bar values and statistics are
 * only named, for the code that captions the rows to read.
 */
#include "insetcontrols/SlotContents.h"

// The table below is laid out by hand, an entry a few lines.
// clang-format off

namespace insetcontrols {

namespace {

using dialog::Composed;
using dialog::Setting;
using dialog::StateCaptions;

// A caption that depends on no setting. The fields left out keep the defaults of RowText, which is
// what marks the row as having no second text and no value.
constexpr RowText Row(const char* text) { return {.text = text}; }
// The first text belongs to the setting being true, the second to it being false. With
// EntryPasswordSet true the row of page 2.2 offers "Убрать пароль", otherwise "Установить пароль";
// swapping the arguments would offer the wrong one.
constexpr RowText Either(const char* on, const char* off, Setting when) {
  return {.text = on, .textOff = off, .when = when};
}
// The text is only the part before the value, so its closing separator and space belong to it. For
// the tilt angle and the numbers of page 3.3 StepNumber tests the row's caption against its own
// copy of this prefix: if the two differ by one character, a release over the row steps nothing.
constexpr RowText Numbered(const char* text, Value value) { return {.text = text, .value = value}; }
// A reading statistic: shown once a text has been opened in this run.
constexpr RowText Statistic(const char* text, Composed composed, const char* before) {
  // One setting chooses the whole row: once it is true, the text is followed by the composed
  // statistic, and until then the row has `before` alone. A null `before` means that the row has
  // no caption for that state.
  return {.text = text, .textOff = before, .when = Setting::FileEverOpened, .composed = composed};
}
// The first row of all three statistics frames until a text has been opened; their second rows
// pass nullptr instead.
constexpr const char* NoFile = "Текстовый файл не выбран";

// Room an unfolded slot adds to its inset, by the number of rows. The steps are uneven, 410 from
// one row to two and 840 from two to four, so a height for another count cannot be had by
// multiplying this one.
constexpr int OneRow = 505;
constexpr int TwoRows = 915;
constexpr int FourRows = 1755;
// Slot 2 of page 1.1 has no rows: this room is for the slide preview, and is larger than that of
// four rows.
constexpr int SlidePreviewRoom = 2300;

// Targets go by caption: the position is the caption's place in the page's state captions, the
// number is the row that takes it, and 0 leaves it out. Here caption 1 goes to row 1 and so on to
// 4. Slot 4 of page 1.2 has {0, 1, 2, 0} instead, so captions 2 and 3 fill its two rows.
constexpr std::array<int, 4> AllFour{1, 2, 3, 4};
// Both captions that row 1 can have in slot 3 of pages 1.3 and 1.4. Both are needed, since a click
// on the row may switch from one to the other while the slot is unfolded.
constexpr std::array<const char*, 2> Underline{"Подчёркивать", "Не подчёркивать"};

// A frame without items: a click on it always folds.
constexpr SlotEntry Empty(int section, int page, int slot, const char* frame) {
  // The room of four rows is taken although no row is given, so the inset still grows when such a
  // slot unfolds. These slots have no entry in the row action table either.
  return {.section = section, .page = page, .slot = slot, .frame = frame, .extraHeight = FourRows};
}
// A frame whose only row repeats its own number.
constexpr SlotEntry Numeral(int section, int page, int slot, const char* frame) {
  // The frame's text serves as row 1 too, which gives the slot a first row to be recognised by. A
  // click on that row finds no action.
  return {.section = section, .page = page, .slot = slot, .frame = frame, .extraHeight = OneRow,
          .rows = {Row(frame)}};
}
// The number frames of page 3.3: one row, a prefix and a bar's value.
constexpr SlotEntry NumberFrame(int slot, const char* frame, const char* prefix, Value value) {
  // The prefix is given twice on purpose: once as the row's text and once for folding. The number
  // behind it changes while the slot is unfolded, so only the part before it can identify the
  // slot.
  return {.section = 3, .page = 3, .slot = slot, .frame = frame, .extraHeight = OneRow,
          .rows = {Numbered(prefix, value)}, .fold = Fold::Prefix, .prefix = prefix};
}
// The statistics frames of page 3.4: two rows once a text was opened.
constexpr SlotEntry StatisticFrame(int slot, const char* frame, RowText first, RowText second) {
  // The height follows the same setting as the rows: 915 for two rows once a text has been opened,
  // 505 before that, when the second row has no caption. Using different settings for the two
  // would leave a gap or cut off a row.
  return {.section = 3, .page = 4, .slot = slot, .frame = frame, .extraHeight = TwoRows, .extraHeightOff = OneRow,
          .extraWhen = Setting::FileEverOpened, .rows = {first, second}};
}

// Row order must match the cells of the row action table: moving a caption here without its cell
// makes a click run another row's item. Row 1 also tells which slot is unfolded, so a new entry
// needs a first row that differs from its neighbours' on the page. The frame text of slot 3 on
// page 1.3 is repeated in the hover code, which compares a caption with it. Designators have to
// stay in the order in which SlotEntry declares its fields, or the table does not compile.
const SlotEntry kSlots[] = {
    // Section 1
    {.section = 1, .page = 1, .slot = 1, .frame = "Фоновый рисунок", .extraHeight = FourRows,
     .rows = {Row("Растянуть на весь экран"), Row("Замостить весь экран"), Row("Расположить по центру"),
              Row("Установить вручную")},
     .marking = Marking::Light111},
    {.section = 1, .page = 1, .slot = 2, .frame = "Слайд шоу рисунков", .extraHeight = SlidePreviewRoom,
     .fold = Fold::SlidePreview},
    {.section = 1, .page = 1, .slot = 3, .frame = "Управление показами", .extraHeight = FourRows,
     .rows = {Row(""), Row(""), Row("Переход с затемнениями"), Row("Мгновенный переход")},
     .captions = StateCaptions::Menu11, .targets = {1, 2, 0, 0},
     .fold = Fold::Toggle, .toggles = {"Запустить показ картинок", "Остановить показ картинок"},
     .marking = Marking::Light113},
    {.section = 1, .page = 1, .slot = 4, .frame = "Дополнительные настройки", .extraHeight = FourRows,
     .rows = {Row("Цвет фона программы"), Row("Выбрать указатель мыши"),
              Either("Вернуть фоновые обои", "Удалить фоновые обои", Setting::WallpaperRemoved),
              Row("Указатель по - умолчанию")}},
    {.section = 1, .page = 2, .slot = 1, .frame = "Основные настройки", .extraHeight = FourRows,
     .rows = {Row("Выбрать цвет фона"), Row("Выбрать цвет границы"), Row("Выбрать цвет букв"),
              Row("Изменить шрифт букв")}},
    {.section = 1, .page = 2, .slot = 4, .frame = "Дополнительные настройки", .extraHeight = TwoRows,
     .captions = StateCaptions::Menu12, .targets = {0, 1, 2, 0},
     .fold = Fold::Toggle, .toggles = {"Отображать ограничитель", "Не отображать ограничитель"}},
    {.section = 1, .page = 3, .slot = 1, .frame = "Основные настройки", .extraHeight = FourRows,
     .rows = {Row("Выбрать цвет фона"), Row("Подсветка главных пунктов"), Row("Выбрать цвет букв"),
              Row("Изменить шрифт текста")}},
    {.section = 1, .page = 3, .slot = 2, .frame = "Информационная вставка", .extraHeight = FourRows,
     .rows = {Row("Изменить цвет фона"), Row("Подсветка главных пунктов"), Row("Изменить цвет букв"),
              Row("Выбрать шрифт пунктов")}},
    {.section = 1, .page = 3, .slot = 3, .frame = "Свойства остальных пунктов", .extraHeight = FourRows,
     .captions = StateCaptions::Menu13, .targets = AllFour, .fold = Fold::Toggle, .toggles = Underline},
    {.section = 1, .page = 4, .slot = 1, .frame = "Основное меню", .extraHeight = FourRows,
     .rows = {Row("Выбрать цвет фона"), Row("Выбрать цвет подсветки"), Row("Выбрать цвет букв"),
              Row("Изменить шрифт текста")}},
    {.section = 1, .page = 4, .slot = 2, .frame = "Дополнительное меню", .extraHeight = FourRows,
     .rows = {Row("Изменить цвет фона"), Row("Изменить цвет подсветки"), Row("Изменить цвет букв"),
              Row("Выбрать шрифт текста")}},
    {.section = 1, .page = 4, .slot = 3, .frame = "Свойства пунктов", .extraHeight = FourRows,
     .captions = StateCaptions::Menu14, .targets = AllFour, .fold = Fold::Toggle, .toggles = Underline},
    // The trailing space keeps this first row apart from slot 1's.
    {.section = 1, .page = 4, .slot = 4, .frame = "Параметры заголовков", .extraHeight = FourRows,
     .rows = {Row("Выбрать цвет фона "), Row("Выбрать цвет подсветки"), Row("Выбрать цвет букв"),
              Row("Изменить шрифт текста")}},

    // Section 2
    {.section = 2, .page = 1, .slot = 1, .frame = "Выпадающие диалоги", .extraHeight = FourRows,
     .captions = StateCaptions::Menu21, .targets = AllFour,
     .fold = Fold::Toggle, .toggles = {"Скрывать во время чтения", "Не скрывать во время чтения"}},
    {.section = 2, .page = 1, .slot = 2, .frame = "Панель управления", .extraHeight = TwoRows,
     .rows = {Either("Не следить за общей высотой", "Следить за общей высотой", Setting::InsetHeightWatchOff),
              Either("Панель находится справа", "Панель находится слева", Setting::TaskPanelOnRight)}},
    {.section = 2, .page = 1, .slot = 3, .frame = "Данная программа", .extraHeight = TwoRows,
     .rows = {Row("Свернуть окно программы"), Row("Завершить сеанс работы")}},
    {.section = 2, .page = 2, .slot = 1, .frame = "Пользователь", .extraHeight = TwoRows,
     .rows = {Either("Убрать пароль", "Установить пароль", Setting::EntryPasswordSet),
              Either("Запрашивать пароль", "Не запрашивать пароль", Setting::AskPasswordOnSettingsChange)}},
    {.section = 2, .page = 2, .slot = 2, .frame = "Отслеживание ошибок", .extraHeight = TwoRows,
     .rows = {Row("Сообщить об ошибке"),
              Either("Не сообщать о всех сбоях", "Сообщать о всех сбоях", Setting::ReportStartupFailures)}},
    Empty(2, 3, 1, "Личный список"), Empty(2, 3, 2, "2"), Empty(2, 3, 3, "3"),
    Empty(2, 4, 1, "1"), Empty(2, 4, 2, "2"), Empty(2, 4, 3, "3"),

    // Section 3
    {.section = 3, .page = 1, .slot = 1, .frame = "Основные режимы", .extraHeight = FourRows,
     .rows = {Row("Обычный текст"), Row("Разбросанный текст"), Row("Движущийся текст"), Row("Цикличное перемещение")},
     .marking = Marking::Light311},
    {.section = 3, .page = 1, .slot = 2, .frame = "Специальные режимы", .extraHeight = FourRows,
     .captions = StateCaptions::Menu31, .targets = AllFour,
     .fold = Fold::Toggle, .toggles = {"Обратное направление", "Нормальное направление"}},
    {.section = 3, .page = 1, .slot = 3, .frame = "Настройка угла наклона", .extraHeight = TwoRows,
     .rows = {Either("Постоянный угол наклона", "Случайный угол наклона", Setting::ConstantTiltAngle),
              Numbered("Угол наклона - ", Value::HScroll1)},
     .readsTiltCorner = true},
    {.section = 3, .page = 2, .slot = 1, .frame = "Выбор текста для чтения", .extraHeight = TwoRows,
     .rows = {Row("Из указанного файла"), Row("Из буфера обмена")}, .marking = Marking::Light312},
    {.section = 3, .page = 2, .slot = 2, .frame = "Общее управление чтением", .extraHeight = TwoRows,
     .rows = {Either("Закрыть читаемый файл", "Открыть читаемый файл", Setting::TextOpen),
              Either("Приостановить чтение", "Возобновить чтение", Setting::ReadingRuns)}},
    NumberFrame(1, "Количественные данные", "Количество знаков - ", Value::HScroll1),
    NumberFrame(2, "Временные параметры", "Время задержки - ", Value::HScroll3),
    NumberFrame(3, "Числовые настройки", "Ширина текста - ", Value::HScroll6),
    NumberFrame(4, "Остальные данные", "Общее число окон - ", Value::HScroll8),
    StatisticFrame(1, "Количество прочитанного", Statistic("Символов в тексте  >  ", Composed::CharsReadInText, NoFile),
                   Statistic("Символов всего  >  ", Composed::CharsReadTotal, nullptr)),
    StatisticFrame(2, "Затраченное время", Statistic("Время в тексте  >  ", Composed::TimeInText, NoFile),
                   Statistic("Время всего  >  ", Composed::TimeTotal, nullptr)),
    StatisticFrame(3, "Дополнительно", Statistic("Файл - размер  >  ", Composed::FileSize, NoFile),
                   Statistic("Файл - имя  >  ", Composed::FileName, nullptr)),

    // Section 4
    {.section = 4, .page = 1, .slot = 1, .frame = "Автор", .extraHeight = TwoRows,
     .rows = {Row("Разработчик Korvane"), Row("Посетить веб сайт автора")}},
    {.section = 4, .page = 1, .slot = 2, .frame = "О программе", .extraHeight = TwoRows,
     .rows = {Row("Текущая версия  -  1.0.0.0"), Row("Создана  -  23.08.2005 года")}},
    {.section = 4, .page = 1, .slot = 3, .frame = "Обсуждение софта", .extraHeight = TwoRows,
     .rows = {Row("Обсуждение на форуме"), Row("Свой отзыв о программе")}},
    Numeral(4, 2, 1, "1"), Numeral(4, 2, 2, "2"), Numeral(4, 2, 3, "3"),
    {.section = 4, .page = 3, .slot = 1, .frame = "Проверка обновлений", .extraHeight = TwoRows,
     .rows = {Row("Проверить обновления"), Row("Просмотреть историю")}},
    Numeral(4, 4, 1, "1"), Numeral(4, 4, 2, "2"), Numeral(4, 4, 3, "3"),

    // Section 5
    {.section = 5, .page = 1, .slot = 1, .frame = "Авторизоваться", .extraHeight = OneRow,
     .rows = {Row("Ввести имя пользователя")}},
    {.section = 5, .page = 1, .slot = 3, .frame = "Действия пользователя", .extraHeight = OneRow,
     .rows = {Row("Закончить авторизацию")}},

    // Section 6
    {.section = 6, .page = 1, .slot = 1, .frame = "Сведения", .extraHeight = OneRow,
     .rows = {Numbered("", Value::FailureDate)}},
    {.section = 6, .page = 1, .slot = 2, .frame = "Просмотреть отчёт", .extraHeight = OneRow,
     .rows = {Row("Просмотреть отчёт")}},
    {.section = 6, .page = 1, .slot = 3, .frame = "Действия пользователя", .extraHeight = TwoRows,
     .rows = {Row("Отослать этот отчёт автору"),
              Either("Убрать диалог об ошибках", "Не отсылать данный отчёт", Setting::ErrorReportSent)}},
};

}  // namespace

// The span only views the table, which lives as long as the program, so it can be kept without
// copying. Entries come by section, then page, then slot.
std::span<const SlotEntry> AllSlots() { return kSlots; }

// Takes any numbers: a key outside the ranges simply matches nothing. The pointer leads into the
// table and must not be deleted.
const SlotEntry* FindSlot(int section, int page, int slot) {
  // The loop variable has to be a reference, because its address is returned; a copy would be gone
  // by then. The first match ends the search, so a second entry with the same key would never be
  // found.
  for (const SlotEntry& entry : kSlots)
    if (entry.section == section && entry.page == page && entry.slot == slot) return &entry;
  // An ordinary result, not only one for bad numbers: slots 2 and 3 of page 1.2 and slot 2 of page
  // 5.1, for instance, have no entry. Callers have to test for it before using the entry.
  return nullptr;
}

}  // namespace insetcontrols
// clang-format on
