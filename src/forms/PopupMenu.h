#pragma once
// A popup menu of named items (a caption of "-" is a separator). Show() is
// modal: it returns when the menu is closed, after the chosen item's Click.

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace forms {

struct MenuItem {
  QString Name;
  QString Caption;
  bool Enabled = true;
  bool Visible = true;
  std::function<void()> Click;
};

class PopupMenu {
 public:
  explicit PopupMenu(const QString& name);
  const QString& Name() const { return name_; }

  MenuItem& AddItem(const QString& name, const QString& caption);
  MenuItem& Item(const QString& name);
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

  // Shows the menu at a point of the screen and waits for the choice.
  void Show(const QPoint& globalPosition);

  // Runs with the menu on the screen, once the menu is shown (tests use it to
  // make their choice through the real menu). Empty function removes it.
  static void SetShownHook(std::function<void(QMenu&)> hook);

 private:
  QString name_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace forms
