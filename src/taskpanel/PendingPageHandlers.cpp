// The panel options of page 2.1 that the task panel does not have yet: the
// watch over the insets' total height and the move to the other edge. Each
// is registered by name and does nothing; the real one replaces it when it
// is registered.

#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

constexpr const char* PendingPageHandlers[] = {"OpenMenu1216SMN1", "OpenMenu1218SMN1"};

}  // namespace

void TaskPanel::RegisterPendingPageHandlers() {
  for (const char* name : PendingPageHandlers) form.dialog.handlers.RegisterPending(QString::fromLatin1(name));
}

}  // namespace taskpanel
