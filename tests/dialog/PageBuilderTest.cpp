// Every page of the catalogue built into the dialog: titles, links, frames
// with their captions and places, the items shown, the page height.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "DialogFixture.h"
#include "DialogProbe.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace {

using dialogtest::DialogFixture;

// One row of the page table: setUp puts the program into a state, and the remaining fields say
// what the dialog must look like once the page is built in that state. Several rows may share a
// page and differ only in setUp.
struct PageCase {
  const char* name;
  int section, page;
  std::function<void(Form1&)> setUp;
  const char* title;                  // Label6
  // The order is that of the links on the page, not of the label numbers. An empty string means a
  // link without a caption, and an empty first link also means that Shape20 must be hidden.
  std::array<const char*, 3> links;   // Label15, Label13, Label14
  int supMenuHeight;
  // An empty string and nullptr differ: page 2.3 shows Frame2 with a blank caption, while its
  // Frame4 is hidden.
  std::array<const char*, 4> frames;  // caption of Frame1..4 when shown, nullptr when hidden
  // Must be in ascending order, because the test collects the visible labels in that order and
  // compares the vectors. An item can be listed although its frame is hidden, as Label7 is in
  // Page31Flat: the list follows the label's own flag.
  std::vector<int> items;             // item labels shown after the visibility pass
  // Only these labels have their captions checked, whether or not they are shown. Page34NoFile
  // uses this to demand an empty caption on Label8, which is missing from its items.
  std::vector<std::pair<const char*, const char*>> captions;  // a few item captions
};
// A failing case names its row.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name << " (page " << c.section << "." << c.page << ")"; }

void Nothing(Form1&) {}

// The rows are built on the first call and live until the program ends, so the reference stays
// valid. Rows for one page show how its height follows its state: page 3.3 is 6055 high with
// Frame4 hidden and 7145 in reading mode 3, which brings that frame in.
const std::vector<PageCase>& Pages() {
  static const std::vector<PageCase> cases{
      {"Page11", 1, 1, Nothing, "Основные параметры", {"Текст для чтения", "Панель управления", "Выпадающие диалоги"},
       10760, {"Фоновый рисунок", "Дополнительные настройки", "Слайд шоу рисунков", "Управление показами"},
       {7, 8, 9, 10, 11, 12, 21, 23, 51, 52, 53, 54},
       {{"Label21", "Удалить фоновые обои"}, {"Label51", "Запустить показ картинок"},
        {"Label53", "Показывать ускоренно"}, {"Label10", "Установить вручную"}}},
      {"Page11WallpaperRemoved", 1, 1, [](Form1& f) { f.appearance.WallpaperRemoved = true; }, "Основные параметры",
       {"Текст для чтения", "Панель управления", "Выпадающие диалоги"}, 10760,
       {"Фоновый рисунок", "Дополнительные настройки", "Слайд шоу рисунков", "Управление показами"},
       {7, 8, 9, 10, 11, 12, 21, 23, 51, 52, 53, 54}, {{"Label21", "Вернуть фоновые обои"}}},
      // The limiter item follows the option, not the frame, which shows
      // only with a text window.
      {"Page12", 1, 2,
       [](Form1& f) {
         // The option and the shape are set against each other, here and in the next row. A
         // caption taken from the shape's visibility would come out reversed and fail.
         f.reading.ShowLimiter = true;
         f.Shape1.SetVisible(false);
         f.Label19.SetBackStyle(forms::Opaque);
       },
       "Текст для чтения", {"Панель управления", "Основные параметры", "Выпадающие диалоги"},
       5460, {"Основные настройки", "Дополнительные настройки", nullptr, nullptr}, {7, 8, 9, 10, 11, 12},
       {{"Label10", "Изменить шрифт букв"}, {"Label11", "Отображать ограничитель"},
        {"Label12", "Задний фон непрозрачен"}}},
      {"Page12LimiterOff", 1, 2,
       [](Form1& f) {
         f.reading.ShowLimiter = false;
         f.Shape1.SetVisible(true);
         // With this style Label12 must read "Задний фон прозрачен", while the opaque style of the
         // row before gives "непрозрачен". The caption tells the present state, not what a click
         // would do.
         f.Label19.SetBackStyle(forms::Transparent);
       },
       "Текст для чтения", {"Панель управления", "Основные параметры", "Выпадающие диалоги"},
       5460, {"Основные настройки", "Дополнительные настройки", nullptr, nullptr}, {7, 8, 9, 10, 11, 12},
       {{"Label11", "Не отображать ограничитель"}, {"Label12", "Задний фон прозрачен"}}},
      {"Page13", 1, 3, Nothing, "Панель управления", {"Текст для чтения", "Основные параметры", "Выпадающие диалоги"},
       7500, {"Основные настройки", "Свойства остальных пунктов", "Информационная вставка", nullptr},
       {7, 8, 9, 10, 11, 12, 16, 17, 18, 21, 22, 23},
       {{"Label21", "Подчёркивать"}, {"Label11", "Не подсвечивать"}, {"Label17", "Выбрать шрифт пунктов"}}},
      {"Page14", 1, 4, Nothing, "Выпадающие диалоги", {"Текст для чтения", "Панель управления", "Основные параметры"},
       9065, {"Основное меню", "Параметры заголовков", "Дополнительное меню", "Свойства пунктов"},
       {7, 8, 9, 10, 11, 12, 16, 17, 18, 21, 22, 23, 51, 52, 53, 54},
       {{"Label51", "Подчёркивать"}, {"Label52", "Не подсвечивать"}, {"Label53", "Не выделять"},
        {"Label54", "Не наклонять"}, {"Label9", "Выбрать цвет подсветки"}}},
      {"Page21", 2, 1, Nothing, "Поведение объектов", {"Центр безопасности", "", ""}, 7495,
       {"Выпадающие диалоги", "Данная программа", "Панель управления", nullptr}, {7, 8, 9, 10, 11, 16, 18, 21},
       {{"Label7", "Не скрывать во время чтения"}, {"Label8", "Перемещение запрещено"},
        {"Label9", "Приостанавливать чтение"}, {"Label10", "Нормальное выпадение"},
        {"Label16", "Следить за общей высотой информационных вставок"},
        {"Label18", "Расположить панель задач в правой части экрана"}}},
      {"Page21PanelRight", 2, 1,
       [](Form1& f) {
         // The two captions turn in different senses. With the panel on the right, Label18 offers
         // the move to the left, whereas Label16 names the setting in force and reads "Не следить"
         // once the watch is off.
         f.panel.TaskPanelOnRight = true;
         f.panel.InsetHeightWatchOff = true;
       },
       "Поведение объектов", {"Центр безопасности", "", ""}, 7495,
       {"Выпадающие диалоги", "Данная программа", "Панель управления", nullptr}, {7, 8, 9, 10, 11, 16, 18, 21},
       {{"Label16", "Не следить за общей высотой информационных вставок"},
        {"Label18", "Расположить панель задач в левой части экрана"}}},
      {"Page22", 2, 2, Nothing, "Центр безопасности", {"Поведение объектов", "", ""}, 5940,
       {"Пользователь", nullptr, "Отслеживание ошибок", nullptr}, {7, 8, 16, 18},
       {{"Label7", "Установить пароль для входа в программу"},
        {"Label8", "Не запрашивать пароль при изменении настроек"},
        {"Label18", "Сообщать о сбоях при загрузке программы"}}},
      {"Page22HeaderClosed", 2, 2, [](Form1& f) { f.shell.AuthorizationHeaderClosed = true; }, "Центр безопасности",
       {"Поведение объектов", "", ""}, 4380, {nullptr, nullptr, "Отслеживание ошибок", nullptr}, {16, 18},
       {{"Label16", "Сообщить автору о возможной ошибке"}}},
      {"Page23", 2, 3, Nothing, "Управление чтением", {"Центр безопасности", "Поведение объектов", "Остальные настройки"},
       7495, {"Личный список", "", "", nullptr}, {}, {}},
      {"Page24", 2, 4, Nothing, "Остальные настройки", {"Центр безопасности", "Поведение объектов", ""}, 7495,
       {"", "", "", nullptr}, {}, {}},
      {"Page31Flat", 3, 1, Nothing, "Режимы чтения", {"Информация", "Общие настройки", "Управление чтением"}, 5940,
       {nullptr, "Специальные режимы", "Основные режимы", nullptr}, {7, 11, 12, 16, 17, 18, 21, 22, 23},
       {{"Label7", "Постоянный угол наклона"}, {"Label23", "Текст без наклона"},
        {"Label12", "Горизонтальное положение"}, {"Label22", "Разбросанный текст"}}},
      {"Page31Tilted", 3, 1,
       [](Form1& f) {
         // Compared with Page31Flat, Frame1 appears and the height grows from 5940 to 7025. The
         // zero for the constant angle turns Label7 from "Постоянный угол наклона" into "Случайный
         // угол наклона".
         f.reading.TiltedText = true;
         f.reading.TiltedTextByMode[1] = 1;
         f.reading.ConstantTiltAngleByMode[1] = 0;
       },
       "Режимы чтения", {"Информация", "Общие настройки", "Управление чтением"}, 7025,
       {"Настройка угла наклона", "Специальные режимы", "Основные режимы", nullptr},
       {7, 11, 12, 16, 17, 18, 21, 22, 23}, {{"Label7", "Случайный угол наклона"}, {"Label23", "Текст с наклоном"}}},
      {"Page32", 3, 2, Nothing, "Управление чтением", {"Информация", "Режимы чтения", "Общие настройки"}, 4980,
       {"Выбор текста для чтения", nullptr, "Общее управление чтением", nullptr}, {7, 9, 16, 22},
       {{"Label16", "Открыть читаемый файл"}, {"Label22", "Возобновить чтение"}}},
      {"Page32Reading", 3, 2, [](Form1& f) { f.reading.TextOpen = true; }, "Управление чтением",
       {"Информация", "Режимы чтения", "Общие настройки"}, 4980,
       {"Выбор текста для чтения", nullptr, "Общее управление чтением", nullptr}, {7, 9, 16, 22},
       {{"Label16", "Закрыть читаемый файл"}, {"Label22", "Приостановить чтение"}}},
      {"Page33", 3, 3, Nothing, "Общие настройки", {"Информация", "Режимы чтения", "Управление чтением"}, 6055,
       {"Количественные данные", "Числовые настройки", "Временные параметры", nullptr}, {7, 16, 21, 51},
       {{"Label21", "Ширина текстового окна"}}},
      {"Page33ModeThree", 3, 3, [](Form1& f) { f.reading.ReadingMode = 3; }, "Общие настройки",
       {"Информация", "Режимы чтения", "Управление чтением"}, 7145,
       {"Количественные данные", "Числовые настройки", "Временные параметры", "Остальные данные"}, {7, 16, 21, 51},
       {{"Label51", "Число текстовых окон"}}},
      {"Page34NoFile", 3, 4, Nothing, "Информация", {"Режимы чтения", "Общие настройки", "Управление чтением"}, 6060,
       {"Количество прочитанного", "Дополнительно", "Затраченное время", ""}, {7, 16, 21},
       {{"Label7", "Внимание ! Текстовый файл не был выбран ..."}, {"Label8", ""}}},
      {"Page34FileOpened", 3, 4,
       [](Form1& f) {
         f.reading.FileEverOpened = true;
         f.reading.CharsReadInTextDisplay = QStringLiteral("1 200");
         // Minutes and seconds go into the caption as plain numbers, so 3 and 7 give "3 м 7 с"
         // with no leading zero.
         f.reading.TextReadMinutes = 3;
         f.reading.TextReadSeconds = 7;
         // Long enough to be cut: the caption keeps the first five characters and adds a space and
         // three dots, giving "Повес ...".
         f.reading.TextDisplayName = QStringLiteral("Повесть о д");  // 11 characters
       },
       "Информация", {"Режимы чтения", "Общие настройки", "Управление чтением"}, 7495,
       {"Количество прочитанного", "Дополнительно", "Затраченное время", ""}, {7, 8, 11, 16, 18, 21},
       {{"Label7", "Количество символов прочитанных в этом тексте  >  1 200"},
        {"Label16", "Время затраченное на чтение в этом тексте  >  3 м 7 с"},
        {"Label11", "Свойства выбранного файла  -  имя  >  Повес ..."}}},
      {"Page41", 4, 1, Nothing, "Общая информация", {"Проверить обновления", "", ""}, 7495,
       {"Автор", "Обсуждение софта", "О программе", nullptr}, {7, 8, 11, 16, 18, 21},
       {{"Label16", "Текущая версия данной программы  -  1.0.0.0"}}},
      {"Page42", 4, 2, Nothing, "", {"", "", ""}, 7495, {"1", "3", "2", nullptr}, {}, {}},
      {"Page43", 4, 3, Nothing, "Проверить обновления", {"Общая информация", "", ""}, 4380,
       {"Проверка обновлений", nullptr, nullptr, nullptr}, {7, 8},
       {{"Label7", "Проверить обновления на сайте разработчика"}}},
      {"Page44", 4, 4, Nothing, "", {"", "", ""}, 7495, {"1", "3", "2", nullptr}, {}, {}},
      {"Page51", 5, 1, Nothing, "Общая информация", {"", "", ""}, 5460,
       {"Авторизоваться", "Действия пользователя", nullptr, nullptr}, {7, 8, 21},
       {{"Label21", "Закончить авторизацию пользователя в данной программе"}}},
      {"Page61", 6, 1,
       [](Form1& f) {
         // The day and the month bring their own trailing dots, so the caption joins the parts as
         // they are: "05." + "09." + "2005" gives "05.09.2005".
         f.shell.FailureDay = QStringLiteral("05.");
         f.shell.FailureMonth = QStringLiteral("09.");
         f.shell.FailureYear = QStringLiteral("2005");
         f.shell.FailureTime = QStringLiteral("12:30");
       },
       "Общая информация", {"", "", ""}, 8715, {"Сведения", "Действия пользователя", "Просмотреть отчёт", nullptr},
       {7, 8, 21, 23},
       {{"Label7", "Фатальный сбой был зафиксирован 05.09.2005 в 12:30 ..."},
        {"Label23", "Не отсылать данный отчёт"}}},
  };
  return cases;
}

class PageBuilderTest : public DialogFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageBuilderTest, BuildsThePage) {
  const PageCase& c = GetParam();
  Form1& f = Window();
  // The state has to be in place before the page is built, since captions, frames and height are
  // worked out from it during the build.
  c.setUp(f);
  DialogProbe::ShowPage(f.dialog, c.section, c.page);
  // The items shown are settled by this second pass over the captions that the build has set, so
  // it must come after ShowPage and before the labels are read below.
  f.dialog.SecondMenuItemsVisibility();

  // The section title is taken from the catalogue and not from the row, as it is the same for all
  // the pages of a section.
  EXPECT_EQ(f.Label5.Caption(), dialog::Text(dialog::Section(c.section).title));
  EXPECT_EQ(f.Label6.Caption(), QString::fromUtf8(c.title));
  EXPECT_EQ(f.Label15.Caption(), QString::fromUtf8(c.links[0]));
  EXPECT_EQ(f.Label13.Caption(), QString::fromUtf8(c.links[1]));
  EXPECT_EQ(f.Label14.Caption(), QString::fromUtf8(c.links[2]));
  // Shape20 goes with the first link alone. Page 2.1 has one link and shows it; pages 4.2 and 5.1
  // have none and hide it.
  EXPECT_EQ(f.Shape20.Visible(), *c.links[0] != 0);
  EXPECT_EQ(f.dialog.SupMenuHeight, c.supMenuHeight);
  // The inner picture is 1140 lower than the menu height: page 1.1 with 10760 gives 9620.
  EXPECT_EQ(f.Picture7.Height(), c.supMenuHeight - 1140);

  forms::Frame* frames[] = {&f.Frame1, &f.Frame2, &f.Frame3, &f.Frame4};
  for (int i = 0; i < 4; ++i) {
    // Visibility is checked for all four frames, the caption only for those the row expects to
    // see, so a hidden frame may keep whatever text an earlier page left in it.
    EXPECT_EQ(frames[i]->Visible(), c.frames[i] != nullptr) << "Frame" << i + 1;
    if (c.frames[i]) {
      EXPECT_EQ(frames[i]->Caption(), QString::fromUtf8(c.frames[i])) << "Frame" << i + 1;
    }
  }

  std::vector<int> shown;
  // Visible() here tells the control's own flag, not whether it can be seen, so an item inside a
  // hidden frame still counts. A new item label must be added to this list or it goes unchecked.
  for (int n : {7, 8, 9, 10, 11, 12, 16, 17, 18, 21, 22, 23, 51, 52, 53, 54})
    if (f.Get<forms::Label>(QStringLiteral("Label%1").arg(n)).Visible()) shown.push_back(n);
  EXPECT_EQ(shown, c.items);
  for (const auto& [label, caption] : c.captions)
    EXPECT_EQ(f.Get<forms::Label>(QString::fromUtf8(label)).Caption(), QString::fromUtf8(caption)) << label;
}

// The row's name becomes part of the test's name. GoogleTest wants these names unique and made of
// letters, digits and underscores, so a new row needs a fresh one.
INSTANTIATE_TEST_SUITE_P(AllPages, PageBuilderTest, ::testing::ValuesIn(Pages()),
                         [](const auto& c) { return std::string(c.param.name); });

class PageBuilder : public DialogFixture {};

// The shown frames stack without overlapping, in the page's screen order.
TEST_F(PageBuilder, ShownFramesStackInScreenOrder) {
  Form1& f = Window();
  DialogProbe::ShowPage(f.dialog, 1, 4);
  // The order down the screen is Frame1, Frame3, Frame4, Frame2, the order of their slots on page
  // 1.4, and not that of their numbers.
  EXPECT_EQ(f.Frame1.Top(), 1560);
  EXPECT_EQ(f.Frame3.Top(), 3120);
  EXPECT_EQ(f.Frame4.Top(), 4675);
  EXPECT_EQ(f.Frame2.Top(), 6245);
  // With the header closed, page 2.2 hides Frame1. Frame3 then moves up to the first place at
  // 1560, and the hidden Frame1 is put below it at 3120 instead of keeping the top place.
  f.shell.AuthorizationHeaderClosed = true;
  DialogProbe::ShowPage(f.dialog, 2, 2);
  EXPECT_EQ(f.Frame3.Top(), 1560);
  EXPECT_EQ(f.Frame1.Top(), 3120);
}

// Frame2 turns its rows over outside pages 1.1 and 1.2.
TEST_F(PageBuilder, ItemRowsFollowThePage) {
  Form1& f = Window();
  DialogProbe::ShowPage(f.dialog, 1, 2);
  // Row 1 of a frame lies at 480 and row 2 at 960, so the two labels simply change places between
  // pages 1.2 and 2.1.
  EXPECT_EQ(f.Label11.Top(), 480);
  EXPECT_EQ(f.Label21.Top(), 960);
  DialogProbe::ShowPage(f.dialog, 2, 1);
  EXPECT_EQ(f.Label21.Top(), 480);
  EXPECT_EQ(f.Label11.Top(), 960);
}

// A label that a previous page captioned goes when the new page leaves it
// empty, and comes back with a caption.
TEST_F(PageBuilder, ItemsFollowTheirCaptionsAcrossPages) {
  Form1& f = Window();
  DialogProbe::ShowPage(f.dialog, 1, 4);
  f.dialog.SecondMenuItemsVisibility();
  // Makes sure the label was on show first; otherwise its absence on page 4.3 would prove nothing.
  ASSERT_TRUE(f.Label53.Visible());
  DialogProbe::ShowPage(f.dialog, 4, 3);
  f.dialog.SecondMenuItemsVisibility();
  EXPECT_FALSE(f.Label53.Visible());
  EXPECT_TRUE(f.Label8.Visible());
}

TEST_F(PageBuilder, ChosenItemsAreMarked) {
  Form1& f = Window();
  // The choices are set before the page is built, because the mark is put on during the build.
  // Mode 4 marks Label17, and the check on Label16 shows that its neighbour is not coloured along
  // with it.
  f.reading.ReadingMode = 4;
  DialogProbe::ShowPage(f.dialog, 3, 1);
  EXPECT_EQ(f.Label17.ForeColor(), 0x80);
  EXPECT_NE(f.Label16.ForeColor(), 0x80);
  f.appearance.BackgroundModeChoice = 3;
  f.appearance.SlideShowTransition = 2;
  DialogProbe::ShowPage(f.dialog, 1, 1);
  EXPECT_EQ(f.Label9.ForeColor(), 0x80);
  EXPECT_EQ(f.Label54.ForeColor(), 0x80);
}

// Building page 3.2 brings the inset's copy of the pause item in line with
// the reading's timer while a text is open; with no text it is left alone.
TEST_F(PageBuilder, ReadingControlPageCaptionsTheInsetsPauseRowWhileATextIsOpen) {
  // In the two cases with an open text, before is the opposite of the caption expected, so they
  // pass only if the build really writes it. In the third the running timer alone would call for
  // "Приостановить чтение", so the unchanged caption shows that the open text decides.
  struct Case {
    bool textOpen, timerRuns;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {true, true, "Возобновить чтение", "Приостановить чтение"},
      {true, false, "Приостановить чтение", "Возобновить чтение"},
      {false, true, "Возобновить чтение", "Возобновить чтение"},
  };
  for (const Case& c : cases) {
    Form1& f = Window();
    f.reading.TextOpen = c.textOpen;
    f.reading.ReadingPaused = !c.timerRuns;
    f.ReadTimer.SetEnabled(c.timerRuns);
    f.Label32.SetCaption(QString::fromUtf8(c.before));
    DialogProbe::ShowPage(f.dialog, 3, 2);
    // Stops the timer the case may have started, so that it does not go on running into the next
    // case.
    f.ReadTimer.SetEnabled(false);
    EXPECT_EQ(f.Label32.Caption(), QString::fromUtf8(c.after)) << c.textOpen << c.timerRuns;
  }
}

// Page 3.3 gives the text window the width its bar shows and then puts the
// window, in that width, back inside the free area beside the panel.
TEST_F(PageBuilder, NumbersPagePlacesTheTextWindowInItsNewWidth) {
  Form1& f = Window();
  // The bars already show the mode's numbers, so none of them reports a
  // change that would place the window on its own.
  f.HScroll1.SetMin(10);
  // Each bar gets its range before its value, so that the value already lies within the range when
  // it is set.
  f.HScroll1.SetMax(5000);
  f.HScroll1.SetValue(200);
  f.HScroll6.SetMin(200);
  f.HScroll6.SetMax(500);
  // The bar counts in pixels and the window is measured in twips, 15 to the pixel, so 400 here
  // becomes the width of 6000 checked below.
  f.HScroll6.SetValue(400);
  f.HScroll3.SetMin(10);
  f.HScroll3.SetMax(5000);
  f.HScroll3.SetValue(1000);
  f.reading.TextOpen = true;
  f.reading.ReadingPaused = true;
  // Puts the window 600 short of the right edge and wholly below the bottom one, so the build has
  // to move it both ways to bring it back inside.
  f.Label19.Move(f.Width() - 600, f.Height() + 300);
  f.dialog.SectionPage[3] = 3;
  DialogProbe::ShowPage(f.dialog, 3, 3);

  ASSERT_EQ(f.Label19.Width(), 400 * 15);
  // A precondition of the check on Left: in a narrower main window the panel would get in the way,
  // and the expected place at the right edge would no longer hold.
  ASSERT_GT(f.Width() - 6000 - 120, f.Picture1.Width() + 240) << "the window fits beside the panel";
  // The window ends 120 short of the right edge: its left side is the main window's width less its
  // own 6000 and the margin. The top is worked out in the same way from the two heights.
  EXPECT_EQ(f.Label19.Left(), f.Width() - 6000 - 120);
  EXPECT_EQ(f.Label19.Top(), f.Height() - f.Label19.Height() - 120);
  EXPECT_TRUE(f.Label19.Visible());
  EXPECT_EQ(f.Shape1.Left(), f.Label19.Left());
  EXPECT_FALSE(f.ReadTimer.Enabled()) << "the paused reading stays paused";
}

TEST_F(PageBuilder, PagesThatDoNotExistChangeNothing) {
  Form1& f = Window();
  // Builds an existing page first, so that there is a known title and height for the missing pages
  // to leave alone.
  DialogProbe::ShowPage(f.dialog, 2, 1);
  const QString title = f.Label6.Caption();
  const qint16 height = f.dialog.SupMenuHeight;
  // Sections 5 and 6 have only page 1, so these are the remaining page numbers that other sections
  // do have. The first element spells out std::pair, which fixes the type of the braced ones after
  // it.
  for (const auto& [section, page] : {std::pair{5, 2}, {5, 3}, {5, 4}, {6, 2}, {6, 3}, {6, 4}})
    DialogProbe::ShowPage(f.dialog, section, page);
  EXPECT_EQ(f.Label6.Caption(), title);
  EXPECT_EQ(f.dialog.SupMenuHeight, height);
}

TEST_F(PageBuilder, SlidePreviewShowsOnlyOnTheBackgroundPage) {
  Form1& f = Window();
  DialogProbe::ShowPage(f.dialog, 1, 1);
  EXPECT_TRUE(f.Picture12.Visible());
  DialogProbe::ShowPage(f.dialog, 1, 2);  // leaves it, inside the hidden frame
  EXPECT_TRUE(f.Picture12.Visible());
  EXPECT_FALSE(f.Frame3.Visible());
  // Page 1.3 shows Frame3 again, for its own items, so here the preview has to be hidden itself;
  // the hidden frame no longer covers for it as on page 1.2.
  DialogProbe::ShowPage(f.dialog, 1, 3);
  EXPECT_FALSE(f.Picture12.Visible());
}

TEST_F(PageBuilder, LogInPageKeepsALoggedInUsersName) {
  Form1& f = Window();
  f.Text2.SetText(QStringLiteral("Ира"));
  f.Text3.SetText(QStringLiteral("секрет"));
  // A non-empty UserName is what counts as being logged in. The name box then keeps its text, and
  // the box for the password is disabled.
  f.shell.UserName = QStringLiteral("Ира");
  DialogProbe::ShowPage(f.dialog, 5, 1);
  EXPECT_EQ(f.Text2.Text(), QStringLiteral("Ира"));
  EXPECT_TRUE(f.Text2.Visible());
  EXPECT_TRUE(f.Text2.Enabled());
  EXPECT_FALSE(f.Text3.Enabled());
  // With no user logged in, building the same page again empties both boxes, so neither the name
  // nor the password typed earlier stays behind.
  f.shell.UserName.clear();
  DialogProbe::ShowPage(f.dialog, 5, 1);
  EXPECT_EQ(f.Text2.Text(), QString());
  EXPECT_EQ(f.Text3.Text(), QString());
}

TEST_F(PageBuilder, ReportPageShowsTheReportInThePreviewsPlace) {
  Form1& f = Window();
  // Label55 holds the report's text and the build copies it into Text1. The leading carriage
  // return must come through unchanged.
  f.Label55.SetCaption(QStringLiteral("\rстрока отчёта"));
  DialogProbe::ShowPage(f.dialog, 6, 1);
  EXPECT_TRUE(f.Text1.Visible());
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("\rстрока отчёта"));
  // Compared with the preview's own position rather than with fixed numbers, so moving Picture12
  // in the layout does not break the test.
  EXPECT_EQ(f.Text1.Left(), f.Picture12.Left());
  EXPECT_EQ(f.Text1.Top(), f.Picture12.Top());
}

}  // namespace
// clang-format on
