#pragma once
// Page handlers by name: every item of a page (and every inset row that
// shows it) runs its handler through this table, so the item dispatch stays
// one lookup of the menu catalogue. Each subsystem registers the handlers it
// owns when the window is wired; a name no one registered runs nothing.
//
// A handler is named after the item it serves: "OpenMenu", "1", the section
// digit, the two-digit number of the item label, the letters of the section
// (F, S, T, Fo, Fi, Si for sections 1..6), "MN" and the page number. So
// OpenMenu1316TMN2 is Label16 on page 3.2 and OpenMenu1407FoMN3 is Label7 on
// page 4.3; the same label on another page has another handler.

#include <QString>
#include <functional>
#include <map>

namespace dialog {

class PageHandlers {
 public:
  // A later handler under the same name takes the earlier one's place.
  void Register(const QString& name, std::function<void()> handler) { handlers_[name] = std::move(handler); }
  bool Has(const QString& name) const { return handlers_.count(name) != 0; }
  // Runs the handler of that name; false when none is registered (an item
  // whose action is not part of the program does nothing).
  bool Run(const QString& name) const {
    const auto found = handlers_.find(name);
    if (found == handlers_.end() || !found->second) return false;
    found->second();
    return true;
  }

 private:
  std::map<QString, std::function<void()>> handlers_;
};

}  // namespace dialog
