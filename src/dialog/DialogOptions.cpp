// The dialog's behaviour options, the group "Выпадающие диалоги" of page
// 2.1: close while reading, move lock, pause the reading, drop speed. Each
// click moves the setting to its next state; then both copies of the item,
// the dialog label (while the dialog shows page 2.1) and the inset row
// (while it stands for this item), are captioned from the setting.

#include <span>

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"

namespace dialog {

namespace {

// The captions of a two-state item: [0] while the setting is on.
constexpr const char* HideOnReadingCaptions[] = {"Скрывать во время чтения", "Не скрывать во время чтения"};
constexpr const char* MoveLockCaptions[] = {"Перемещение запрещено", "Перемещение разрешено"};
constexpr const char* PauseCaptions[] = {"Приостанавливать чтение", "Не останавливать чтение"};
// The speed item's captions for DropSpeed 1, 2 and 4.
constexpr const char* SpeedCaptions[] = {"Быстрое выпадение", "Нормальное выпадение", "Медленное выпадение"};

int SpeedIndex(int dropSpeed) {
  switch (dropSpeed) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
  }
  return -1;
}

// The cycle normal -> fast -> slow -> normal; another value stays.
int NextSpeed(int dropSpeed) {
  switch (dropSpeed) {
    case 2: return 1;
    case 1: return 4;
    case 4: return 2;
  }
  return dropSpeed;
}

// Writes the item's caption into the dialog label when the dialog shows the
// page, and into the inset row when the row shows one of the item's
// captions (the row stands for this item).
void ShowState(forms::Label& item, forms::Label& row, bool pageShown, std::span<const char* const> captions,
               const char* current) {
  if (pageShown) item.SetCaption(Text(current));
  for (const char* caption : captions) {
    if (row.Caption() == Text(caption)) {
      row.SetCaption(Text(current));
      break;
    }
  }
}

}  // namespace

void Dialog::OpenMenu1207SMN1() {
  SupMenuHideOnReading = !SupMenuHideOnReading;
  const bool pageShown = SupMenuSection == 2 && SectionPage[2] == 1;
  ShowState(form.Label7, form.Label60, pageShown, HideOnReadingCaptions,
            HideOnReadingCaptions[SupMenuHideOnReading ? 0 : 1]);
}

void Dialog::OpenMenu1208SMN1() {
  SupMenuMoveLocked = !SupMenuMoveLocked;
  // The grip starts a drag only while moving is allowed.
  form.Label49.SetDragMode(SupMenuMoveLocked ? forms::DragManual : forms::DragAutomatic);
  const bool pageShown = SupMenuSection == 2 && SectionPage[2] == 1;
  ShowState(form.Label8, form.Label61, pageShown, MoveLockCaptions, MoveLockCaptions[SupMenuMoveLocked ? 0 : 1]);
}

void Dialog::OpenMenu1209SMN1() {
  SupMenuPausesReading = !SupMenuPausesReading;
  const bool pageShown = SupMenuSection == 2 && SectionPage[2] == 1;
  ShowState(form.Label9, form.Label62, pageShown, PauseCaptions, PauseCaptions[SupMenuPausesReading ? 0 : 1]);
}

void Dialog::OpenMenu1210SMN1() {
  DropSpeed = NextSpeed(DropSpeed);
  const int index = SpeedIndex(DropSpeed);
  if (index < 0) return;
  const bool pageShown = SupMenuSection == 2 && SectionPage[2] == 1;
  ShowState(form.Label10, form.Label63, pageShown, SpeedCaptions, SpeedCaptions[index]);
}

void Dialog::RegisterDialogOptions() {
  handlers.Register(QStringLiteral("OpenMenu1207SMN1"), [this] { OpenMenu1207SMN1(); });
  handlers.Register(QStringLiteral("OpenMenu1208SMN1"), [this] { OpenMenu1208SMN1(); });
  handlers.Register(QStringLiteral("OpenMenu1209SMN1"), [this] { OpenMenu1209SMN1(); });
  handlers.Register(QStringLiteral("OpenMenu1210SMN1"), [this] { OpenMenu1210SMN1(); });
}

}  // namespace dialog
