// The mouse pointer items of page 1.1: a pointer file in place of the arrow,
// and the arrow back. The platform keeps the arrow the program started with
// once, whatever was chosen since, so the default item always gives that
// arrow back, and giving it back when nothing was replaced does nothing.

#include <utility>

#include "appearance/Appearance.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "taskpanel/TaskPanel.h"

namespace appearance {

namespace {

// The toolkit's custom-pointer setting of the window.
constexpr int CustomPointer = 99;

// Qt's file dialog may match a pattern by its letter case: both are offered.
const platform::FileFilter PointerFiles{QStringLiteral("Курсоры"), QStringLiteral("*.cur;*.ani;*.CUR;*.ANI")};

}  // namespace

void Appearance::OpenMenu1112FMN1() {
  const std::optional<QString> chosen = form.shell.GetOpenFileName({PointerFiles});
  if (!chosen) return;
  const QString path = chosen->trimmed();
  // A file that gives no pointer is refused as a whole: the pointer in use
  // and the window's setting stay. The platform keeps the pointer shown; the
  // path chosen is not kept, since nothing reads it again (the file dialog
  // offers its own last path).
  bool replaced = false;
  {
    const PictureTurns::Read reading(turns);
    replaced = form.platform.pointer.ReplaceArrow(path);
  }
  if (!replaced) {
    form.panel.RaiseNotice(1, QStringLiteral("Не удалось загрузить указатель мыши"), storage::FileName(path));
    return;
  }
  form.SetMousePointer(CustomPointer);
}

void Appearance::OpenMenu1123FMN1() {
  form.SetMousePointer(CustomPointer);
  form.platform.pointer.RestoreArrow();
}

void Appearance::RegisterPointerItems() {
  const std::pair<QString, void (Appearance::*)()> items[] = {
      {QStringLiteral("OpenMenu1112FMN1"), &Appearance::OpenMenu1112FMN1},
      {QStringLiteral("OpenMenu1123FMN1"), &Appearance::OpenMenu1123FMN1},
  };
  for (const auto& [name, item] : items) RegisterInTurn(name, [this, item] { (this->*item)(); });
}

}  // namespace appearance
