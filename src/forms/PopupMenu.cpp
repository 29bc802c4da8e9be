#include "forms/PopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <stdexcept>

#include "forms/EventGuard.h"

namespace forms {
namespace {
std::function<void(QMenu&)>& ShownHook() {
  static std::function<void(QMenu&)> hook;
  return hook;
}
}  // namespace

PopupMenu::PopupMenu(const QString& name) : name_(name) {}

MenuItem& PopupMenu::AddItem(const QString& name, const QString& caption) {
  items_.push_back(std::make_unique<MenuItem>(MenuItem{name, caption, true, true, {}}));
  return *items_.back();
}

MenuItem& PopupMenu::Item(const QString& name) {
  for (auto& item : items_)
    if (item->Name == name) return *item;
  throw std::out_of_range("no menu item " + name.toStdString());
}

void PopupMenu::Show(const QPoint& globalPosition) {
  QMenu menu;
  menu.setObjectName(name_);
  std::vector<std::pair<QAction*, MenuItem*>> actions;
  for (auto& item : items_) {
    if (!item->Visible) continue;
    if (item->Caption == QLatin1String("-")) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(item->Caption);
    action->setObjectName(item->Name);
    action->setEnabled(item->Enabled);
    actions.emplace_back(action, item.get());
  }
  if (ShownHook()) {
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
      QTimer::singleShot(0, &menu, [&menu] {
        auto hook = ShownHook();  // the hook may remove itself
        if (hook) hook(menu);
      });
    });
  }
  QAction* chosen = menu.exec(globalPosition);
  for (auto& [action, item] : actions)
    if (action == chosen) Raise(name_ + QLatin1Char('.') + item->Name, "Click", item->Click);
}

void PopupMenu::SetShownHook(std::function<void(QMenu&)> hook) { ShownHook() = std::move(hook); }

}  // namespace forms
