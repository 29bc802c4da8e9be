// The catalogue against the tables it must agree with: the frames' fixed
// labels and rows, the pinning table of the task panel, the item dispatch,
// and the page geometry.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dialog/MenuCatalogue.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace {

using dialog::FindPage;
using dialog::FindPageByName;
using dialog::Text;

// Each frame owns four item labels; the catalogue may not move a label to
// another frame.
const std::map<int, std::set<QString>> kFrameLabels{
    {1, {QStringLiteral("Label7"), QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("Label10")}},
    {2, {QStringLiteral("Label11"), QStringLiteral("Label21"), QStringLiteral("Label12"), QStringLiteral("Label23")}},
    {3, {QStringLiteral("Label16"), QStringLiteral("Label18"), QStringLiteral("Label22"), QStringLiteral("Label17")}},
    {4, {QStringLiteral("Label51"), QStringLiteral("Label52"), QStringLiteral("Label53"), QStringLiteral("Label54")}},
};

// Walks the whole catalogue once, gathering each frame's labels and each page's frame numbers into
// sets. The sets are compared whole, so the order of frames on a page or of items in a frame
// doesn't matter, but a missing or foreign label fails.
TEST(MenuCatalogue, EveryPageHasTheFourFramesWithTheirOwnLabelsAtTheirRows) {
  int pages = 0;
  for (const dialog::MenuPage& page : dialog::AllPages()) {
    ++pages;
    std::set<int> frames;
    for (const dialog::MenuFrame& frame : page.frames) {
      frames.insert(frame.number);
      std::set<QString> labels;
      for (const dialog::MenuItem& item : frame.items) {
        labels.insert(Text(item.label));
        // Row 1 and 2 as the builder's row table fixes them; Frame2 turns
        // its rows over outside pages 1.1 and 1.2.
        const QString label = Text(item.label);
        // The first guess at the row goes by label alone: Label8 gives 2 and Label7 gives 1. For
        // the labels of Frame2 the block below replaces it, since their row also depends on the
        // page.
        int row = (label == QStringLiteral("Label8") || label == QStringLiteral("Label10") ||
                   label == QStringLiteral("Label18") || label == QStringLiteral("Label17") ||
                   label == QStringLiteral("Label52") || label == QStringLiteral("Label54"))
                      ? 2
                      : 1;
        if (frame.number == 2) {
          const bool elevenFirst = page.section == 1 && page.page <= 2;
          const bool eleven = label == QStringLiteral("Label11") || label == QStringLiteral("Label12");
          // The row is 1 when both flags agree. On page 1.2 Label11 gives true == true, row 1, and
          // Label21 gives false == true, row 2. On page 2.1 elevenFirst is false, so Label21 gets
          // row 1 and Label11 row 2.
          row = (eleven == elevenFirst) ? 1 : 2;
        }
        EXPECT_EQ(item.row, row) << page.section << "." << page.page << " " << item.label;
      }
      // A frame number outside 1 to 4 makes at() throw, which fails the test here before the
      // frame-number check below is reached.
      EXPECT_EQ(labels, kFrameLabels.at(frame.number)) << page.section << "." << page.page << " Frame" << frame.number;
    }
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3, 4})) << page.section << "." << page.page;
  }
  // Four pages in each of sections 1 to 4 plus pages 5.1 and 6.1 make 18. Without this count an
  // empty catalogue would pass, because the loop above would check nothing.
  EXPECT_EQ(pages, 18);
}

// The same name may stand in two sections, so the lookup needs the section as well: "Управление
// чтением" is page 3 in section 2 but page 2 in section 3. The match is exact, so the lower-case
// spelling finds nothing, and neither does an empty name.
TEST(MenuCatalogue, PagesAreFoundByNumberAndByNameWithinTheirSection) {
  struct Case {
    int section;
    const char* name;
    int page;  // 0: no such page in that section
  };
  const Case cases[] = {
      {1, "Основные параметры", 1}, {1, "Выпадающие диалоги", 4}, {2, "Управление чтением", 3},
      {3, "Управление чтением", 2}, {4, "2", 2},                  {4, "4", 4},
      {4, "Общая информация", 1},   {1, "Общая информация", 0},    {3, "управление чтением", 0},
      {2, "", 0},                   {4, "Проверить обновления", 3}, {3, "Информация", 4},
  };
  for (const Case& c : cases) {
    const dialog::MenuPage* page = FindPageByName(c.section, Text(c.name));
    // A null result is read as 0 to match the table's mark for a missing page, so found and
    // missing names go through one comparison.
    EXPECT_EQ(page ? page->page : 0, c.page) << c.section << " " << c.name;
    if (page) {
      EXPECT_EQ(page->section, c.section);
    }
  }
  // Each number packs a section and a page as tens and units: 52 is page 5.2, 15 is page 1.5, past
  // the section's last page, and 70 is section 7 with page 0.
  for (int missing : {52, 53, 54, 62, 63, 64, 15, 70})
    EXPECT_EQ(FindPage(missing / 10, missing % 10), nullptr) << missing;
  ASSERT_NE(FindPage(6, 1), nullptr);
  EXPECT_EQ(Text(dialog::Section(6).title), QStringLiteral("Сообщение о программных ошибках"));
}

// The task panel pins a frame into the slot, with the caption, that its own
// table names; the page switch must show the same slot.
TEST(MenuCatalogue, SlotsAgreeWithThePinningTable) {
  // The frame is the number in the control's name, while the slot is its place in the inset. The
  // two often differ: on page 1.1 Frame2 goes to slot 4 and Frame3 to slot 2.
  struct Row {
    int section, page, frame, slot;
    const char* caption;
  };
  const Row pinTable[] = {
      {1, 1, 1, 1, "Фоновый рисунок"}, {1, 1, 2, 4, "Дополнительные настройки"}, {1, 1, 3, 2, "Слайд шоу рисунков"},
      {1, 1, 4, 3, "Управление показами"}, {1, 2, 1, 1, "Основные настройки"},
      {1, 2, 2, 4, "Дополнительные настройки"}, {1, 3, 1, 1, "Основные настройки"},
      {1, 3, 2, 3, "Свойства остальных пунктов"}, {1, 3, 3, 2, "Информационная вставка"},
      {1, 4, 1, 1, "Основное меню"}, {1, 4, 2, 4, "Параметры заголовков"}, {1, 4, 3, 2, "Дополнительное меню"},
      {1, 4, 4, 3, "Свойства пунктов"}, {2, 1, 1, 1, "Выпадающие диалоги"}, {2, 1, 2, 3, "Данная программа"},
      {2, 1, 3, 2, "Панель управления"}, {2, 2, 1, 1, "Пользователь"}, {2, 2, 3, 2, "Отслеживание ошибок"},
      {2, 3, 1, 1, "Личный список"}, {2, 3, 2, 3, "3"}, {2, 3, 3, 2, "2"}, {2, 4, 1, 1, "1"}, {2, 4, 2, 3, "3"},
      {2, 4, 3, 2, "2"}, {3, 1, 1, 3, "Настройка угла наклона"}, {3, 1, 2, 2, "Специальные режимы"},
      {3, 1, 3, 1, "Основные режимы"}, {3, 2, 1, 1, "Выбор текста для чтения"},
      {3, 2, 3, 2, "Общее управление чтением"}, {3, 3, 1, 1, "Количественные данные"},
      {3, 3, 2, 3, "Числовые настройки"}, {3, 3, 3, 2, "Временные параметры"}, {3, 3, 4, 4, "Остальные данные"},
      {3, 4, 1, 1, "Количество прочитанного"}, {3, 4, 2, 3, "Дополнительно"}, {3, 4, 3, 2, "Затраченное время"},
      {4, 1, 1, 1, "Автор"}, {4, 1, 2, 3, "Обсуждение софта"}, {4, 1, 3, 2, "О программе"}, {4, 2, 1, 1, "1"},
      {4, 2, 2, 3, "3"}, {4, 2, 3, 2, "2"}, {4, 3, 1, 1, "Проверка обновлений"}, {4, 4, 1, 1, "1"},
      {4, 4, 2, 3, "3"}, {4, 4, 3, 2, "2"}, {5, 1, 1, 1, "Авторизоваться"}, {5, 1, 2, 3, "Действия пользователя"},
      {6, 1, 1, 1, "Сведения"}, {6, 1, 2, 3, "Действия пользователя"}, {6, 1, 3, 2, "Просмотреть отчёт"},
  };
  // Collects the section, page and frame of the rows while they are checked, so that the second
  // pass can tell which frames of the catalogue have no row.
  std::set<std::tuple<int, int, int>> pinnable;
  for (const Row& row : pinTable) {
    pinnable.insert({row.section, row.page, row.frame});
    const dialog::MenuPage* page = FindPage(row.section, row.page);
    // This and the check on the frame below are assertions because the pointers are dereferenced
    // next; a missing page or frame ends the test instead of crashing it.
    ASSERT_NE(page, nullptr);
    const dialog::MenuFrame* frame = dialog::FindFrame(*page, row.frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->slot, row.slot) << row.section << "." << row.page << " Frame" << row.frame;
    EXPECT_EQ(Text(frame->slotCaption), Text(row.caption)) << row.section << "." << row.page << " Frame" << row.frame;
  }
  // Frames without a row cannot be pinned.
  for (const dialog::MenuPage& page : dialog::AllPages())
    for (const dialog::MenuFrame& frame : page.frames)
      if (!pinnable.count({page.section, page.page, frame.number})) {
        // Slot 0 stands for no slot. Page 1.2, for instance, has rows for Frame1 and Frame2 only,
        // so its Frame3 and Frame4 must both carry 0.
        EXPECT_EQ(frame.slot, 0) << page.section << "." << page.page << " Frame" << frame.number;
      }
}

// Every page handler of the dispatch tables sits on its item, and no item
// carries a handler the tables do not list.
TEST(MenuCatalogue, HandlersAgreeWithTheDispatchTables) {
  // The key holds section, page and label name, because the same label serves many pages with a
  // different handler on each.
  std::map<std::tuple<int, int, QString>, QString> expected;
  // Section 1: OpenMenu11<label>FMN<page> for the labels each page serves.
  const std::map<int, std::vector<int>> section1{
      {1, {7, 8, 9, 10, 11, 12, 21, 23, 51, 52, 53, 54}},
      {2, {7, 8, 9, 10, 11, 12}},
      {3, {7, 8, 9, 10, 11, 12, 16, 17, 18, 21, 22, 23}},
      {4, {7, 8, 9, 10, 11, 12, 16, 17, 18, 21, 22, 23, 51, 52, 53, 54}},
  };
  // The label number is padded to two digits in the handler's name but not in the key: label 7 on
  // page 1 gives "Label7" and "OpenMenu1107FMN1", label 51 on page 4 gives "Label51" and
  // "OpenMenu1151FMN4".
  for (const auto& [page, labels] : section1)
    for (int label : labels)
      expected[{1, page, QStringLiteral("Label%1").arg(label)}] =
          QStringLiteral("OpenMenu11%1FMN%2").arg(label, 2, 10, QLatin1Char('0')).arg(page);
  struct Entry {
    int section, page, label;
    const char* handler;
  };
  // The letters before the page number change with the section (SMN, TMN, FoMN, FiMN, SiMN). A
  // page with no row, such as 2.3 or 4.2, may have no handler on its items at all.
  const Entry others[] = {
      {2, 1, 7, "OpenMenu1207SMN1"},  {2, 1, 8, "OpenMenu1208SMN1"},  {2, 1, 9, "OpenMenu1209SMN1"},
      {2, 1, 10, "OpenMenu1210SMN1"}, {2, 1, 11, "OpenMenu1211SMN1"}, {2, 1, 16, "OpenMenu1216SMN1"},
      {2, 1, 18, "OpenMenu1218SMN1"}, {2, 1, 21, "OpenMenu1221SMN1"}, {2, 2, 7, "OpenMenu1207SMN2"},
      {2, 2, 8, "OpenMenu1208SMN2"},  {2, 2, 11, "OpenMenu1211SMN2"}, {2, 2, 16, "OpenMenu1216SMN2"},
      {2, 2, 18, "OpenMenu1218SMN2"}, {3, 1, 7, "OpenMenu1307TMN1"},  {3, 1, 11, "OpenMenu1311TMN1"},
      {3, 1, 12, "OpenMenu1312TMN1"}, {3, 1, 16, "OpenMenu1316TMN1"}, {3, 1, 17, "OpenMenu1317TMN1"},
      {3, 1, 18, "OpenMenu1318TMN1"}, {3, 1, 21, "OpenMenu1321TMN1"}, {3, 1, 22, "OpenMenu1322TMN1"},
      {3, 1, 23, "OpenMenu1323TMN1"}, {3, 2, 7, "OpenMenu1307TMN2"},  {3, 2, 8, "OpenMenu1308TMN2"},
      {3, 2, 9, "OpenMenu1309TMN2"},  {3, 2, 10, "OpenMenu1310TMN2"}, {3, 2, 16, "OpenMenu1316TMN2"},
      {3, 2, 22, "OpenMenu1322TMN2"}, {4, 1, 7, "OpenMenu1407FoMN1"}, {4, 1, 8, "OpenMenu1408FoMN1"},
      {4, 1, 11, "OpenMenu1411FoMN1"}, {4, 1, 16, "OpenMenu1416FoMN1"}, {4, 1, 18, "OpenMenu1418FoMN1"},
      {4, 1, 21, "OpenMenu1421FoMN1"}, {4, 3, 7, "OpenMenu1407FoMN3"}, {4, 3, 8, "OpenMenu1408FoMN3"},
      {5, 1, 21, "OpenMenu1521FiMN1"}, {6, 1, 21, "OpenMenu1621SiMN1"}, {6, 1, 23, "OpenMenu1623SiMN1"},
  };
  for (const Entry& e : others) expected[{e.section, e.page, QStringLiteral("Label%1").arg(e.label)}] = Text(e.handler);
  // Section 1 gives 12 + 6 + 12 + 16 = 46 entries and the list above 39. A key written twice would
  // overwrite its first entry and show up here as a smaller count. Adding a handler means changing
  // this number too.
  EXPECT_EQ(expected.size(), 85u);

  // An item without a handler holds an empty string, not a null pointer, since the loop reads its
  // first character. Such items stay out of the map.
  std::map<std::tuple<int, int, QString>, QString> actual;
  for (const dialog::MenuPage& page : dialog::AllPages())
    for (const dialog::MenuFrame& frame : page.frames)
      for (const dialog::MenuItem& item : frame.items)
        if (*item.handler) actual[{page.section, page.page, Text(item.label)}] = Text(item.handler);
  // Comparing whole maps works both ways: a handler missing from the catalogue, one the tables
  // don't list and one on the wrong item each make the maps differ.
  EXPECT_EQ(actual, expected);
}

}  // namespace
// clang-format on
