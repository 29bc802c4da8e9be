// The end of work, the window's own events and the hot keys.

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

void Shell::EndWork() {
  form.platform.pointer.RestoreArrow();
  // Only a user who may act has a layout to keep; a failed save does not
  // keep the program from ending, but the user learns of it first, and why,
  // where a folder in the file's place is the reason.
  QStringList notSaved;
  bool reasonUnknown = false;
  const auto note = [&](const QString& what, const QString& path) {
    const QString why = FolderInTheWay(path);
    reasonUnknown = reasonUnknown || why.isEmpty();
    notSaved << (why.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, why));
  };
  if (!UserName.isEmpty() && Authenticated && !Skip([&] { PutUserInformation(); }))
    note(QStringLiteral("настройки пользователя «%1»: страницы разделов и закреплённые рамки").arg(UserName),
         SettingsPath());
  if (ActionLogUnwritten) note(QStringLiteral("журнал действий"), SystemFolder() + QStringLiteral("/ErrorList"));
  Skip([&] { UnloadTray(); });
  DeleteTempFiles();
  StopTheRun();
  if (!notSaved.isEmpty())
    form.platform.messageBox.Tell(
        QStringLiteral("Ладовир 2"),
        QStringLiteral("Не удалось сохранить:\n— %1.\n\n%2Программа будет закрыта.")
            .arg(notSaved.join(QStringLiteral(";\n— ")),
                 reasonUnknown ? QStringLiteral("Возможно, диск заполнен или папка данных закрыта для записи. ")
                               : QString()));
  LeaveTheRun();
}

void Shell::StopTheRun() {
  WorkEnded = true;
  for (forms::Timer* timer : {&form.ReadTimer, &form.LocalTimeTimer, &form.TotalTimeTimer, &form.SlideShowTimer,
                              &form.ModifyPictureTimer, &form.HotKeyTimer, &form.WorkTimeTimer,
                              &form.AuthorizationLabelTimer, &form.HideErrorLabelTimer, &form.ShowAuthorizationLabel})
    timer->SetEnabled(false);
}

void Shell::LeaveTheRun() {
  // The guard stays held: it goes with the process, so that no copy started
  // meanwhile runs beside this one while it ends.
  form.Hide();
  form.platform.process.End();
}

void Shell::HotKeyTimer_Timer() {
  EscapeKeyState = form.platform.hotKeys.AsyncKeyState(platform::HotKeys::Escape);
  SpaceKeyState = form.platform.hotKeys.AsyncKeyState(platform::HotKeys::Space);
  if (EscapeKeyState != 0) {
    EscapeKeyState = 0;
    EndWork();
    return;
  }
  if (SpaceKeyState != 0) {
    HideToTray();
    SpaceKeyState = 0;
  }
}

void Shell::Form_MouseMove() { form.dialog.LabelMouseMove(); }

void Shell::Form_DragDrop(float X, float Y) {
  LogAction(QStringLiteral("FORM"), true, QStringLiteral("DRAG_DROP"));
  reading::Reading& reading = form.reading;
  taskpanel::TaskPanel& panel = form.panel;
  // The text windows land as on their own drops: placed once, the drag
  // consumed.
  if (panel.TextLabelDragged) reading.DropTextWindow(form.Label19, X - reading.TextGrabX, Y - reading.TextGrabY);
  if (panel.SupMenuDragging) {
    form.Picture6.Move(X - form.dialog.SupMenuGrabX, Y - form.dialog.SupMenuGrabY);
    form.dialog.SupMenuPosition();
    panel.SupMenuDragging = false;
  }
  if (panel.TiltedTextDragged) {
    reading.DropTextWindow(form.Picture29, X - reading.TiltedGrabX, Y - reading.TiltedGrabY);
    panel.TiltedTextDragged = false;
  }
  // The background picture placed by hand lands where it was let go.
  if (form.Picture9.Visible()) form.appearance.PlacementDroppedOnForm(X, Y);
  panel.FrameDragOverFalse();
}

void Shell::Form_Unload() {
  // Closing the window any other way ends the program without the end of
  // work: the action log stays for the next start to report.
  if (WorkEnded) return;
  StopTheRun();
  // A pointer chosen for the whole desktop must not outlive the program.
  form.platform.pointer.RestoreArrow();
  Skip([&] { UnloadTray(); });
  LeaveTheRun();
}

}  // namespace shell
