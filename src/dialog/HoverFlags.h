#pragma once
// The hover flags: one per hoverable control (Label7Hovered, Picture30Hovered,
// Frame1Hovered, ...), true while the control shows its hover look. A
// control's mouse-move handler sets its flag after its first move; the global
// hover reset clears every flag that is set and restores that control's look.
// Flags are kept by control, so every subsystem reaches them the same way:
// form.dialog.Hovered[form.Label38] = true.

#include <unordered_map>

namespace forms {
class Control;
}

namespace dialog {

class HoverFlags {
 public:
  bool& operator[](const forms::Control& control) { return flags_[&control]; }
  bool IsSet(const forms::Control& control) const {
    const auto found = flags_.find(&control);
    return found != flags_.end() && found->second;
  }
  // Clears the flag; says whether it was set.
  bool Take(const forms::Control& control) {
    const auto found = flags_.find(&control);
    if (found == flags_.end() || !found->second) return false;
    found->second = false;
    return true;
  }

 private:
  std::unordered_map<const forms::Control*, bool> flags_;
};

}  // namespace dialog
