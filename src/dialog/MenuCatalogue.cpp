/*
 * Joins the page groups of the sections into one list and answers the dialog's lookups in it. Each
 * search is linear and takes the first match; a miss gives nullptr, which callers such as ShowPage
 * and ItemHandler test for. Results point into the list itself, which is never changed once built,
 * so they may be kept without copying.
 */
#include "dialog/MenuCatalogue.h"

#include <vector>

#include "dialog/PageTables.h"

namespace dialog {

namespace {

const std::array<SectionInfo, SectionCount> kSections{{
    {"Изменить пользовательский интерфейс", false},
    {"Изменить специальные настройки", true},
    {"Изменить параметры чтения", false},
    {"Получить дополнительную информацию", true},
    {"Авторизация пользователя в программе", true},
    {"Сообщение о программных ошибках", true},
}};

// Built on the first call and reused by every later one.
const std::vector<MenuPage>& Pages() {
  static const std::vector<MenuPage> pages = [] {
    std::vector<MenuPage> all;
    auto add = [&all](const auto& group) { all.insert(all.end(), group.begin(), group.end()); };
    add(AppearancePages());
    add(BehaviourPages());
    add(ReadingPages());
    add(InformationPages());
    return all;
  }();
  return pages;
}

}  // namespace

// Sections count from 1, so section 1 reads entry 0; at() throws std::out_of_range for 0 or 7.
const SectionInfo& Section(int section) { return kSections.at(section - 1); }

std::span<const MenuPage> AllPages() { return Pages(); }

const MenuPage* FindPage(int section, int page) {
  for (const MenuPage& candidate : Pages())
    if (candidate.section == section && candidate.page == page) return &candidate;
  return nullptr;
}

const MenuPage* FindPageByName(int section, QStringView name) {
  for (const MenuPage& candidate : Pages())
    if (candidate.section == section && Text(candidate.name) == name) return &candidate;
  return nullptr;
}

const MenuFrame* FindFrame(const MenuPage& page, int frame) {
  for (const MenuFrame& candidate : page.frames)
    if (candidate.number == frame) return &candidate;
  return nullptr;
}

// `frame` is written only on a match; after a miss the caller's pointer keeps its old value.
const MenuItem* FindItem(const MenuPage& page, QStringView label, const MenuFrame** frame) {
  for (const MenuFrame& candidate : page.frames)
    for (const MenuItem& item : candidate.items)
      if (Text(item.label) == label) {
        if (frame) *frame = &candidate;
        return &item;
      }
  return nullptr;
}

}  // namespace dialog
