#include "taskpanel/TaskPanel.h"

#include "mainwindow/Form1.h"

namespace taskpanel {

TaskPanel::TaskPanel(Form1& form) : form(form), sections_(MakeSectionTable(form)) {}

bool TaskPanel::IsDocked() const {
  const double left = form.Picture1.Left();
  return left == 120 || left == static_cast<float>(form.Width() - form.Picture1.Width() - 120);
}

void TaskPanel::ShowMenu01() { OpenSection(1); }
void TaskPanel::ShowMenu02() { OpenSection(2); }
void TaskPanel::ShowMenu03() { OpenSection(3); }
void TaskPanel::ShowMenu04() { OpenSection(4); }

// Not built yet: opening a section, the lowest panel object, arrow places.
void TaskPanel::OpenSection(int) {}
void TaskPanel::LastMenuObject() {}
void TaskPanel::ErrorLabelsPosition() {}

void TaskPanel::FrameDragOverFalse() {
  PageFrameDragged = {};
}

}  // namespace taskpanel
