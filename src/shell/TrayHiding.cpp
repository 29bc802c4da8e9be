// The tray icon of the main window, hiding the window to the notification
// area and bringing it back.

#include <QWidget>

#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "tray/Form3.h"

namespace shell {

namespace {

const QString ProgramName = QStringLiteral("Ладовир 2");

struct TrayRow {
  const char* caption;
  const char* key;
};
constexpr TrayRow TrayMenu[] = {
    {"Восстановить окно программы", "TrayRestoreWindow"},
    {"-", ""},
    {"Выйти из программы", "TrayExit"},
};

}  // namespace

void Shell::LoadTray() {
  Skip([&] {
    form.tray.reset();
    // The icon shows the window's own icon from the start.
    form.tray =
        std::make_unique<tray::Form3>(form.platform.trayIcon, form.Widget()->windowIcon().pixmap(32, 32).toImage());
    form.tray->MenuClick = [this](int lIndex, const QString& sKey) { tray_MenuClick(lIndex, sKey); };
    form.tray->SysTrayMouseMove = [this] { tray_SysTrayMouseMove(); };
    form.tray->SysTrayMouseUp = [this](int eButton) { tray_SysTrayMouseUp(eButton); };
  });
  if (!form.tray) return;
  // No row is marked default: row 0, "Восстановить окно программы", is.
  for (const TrayRow& row : TrayMenu)
    Skip([&] { form.tray->AddMenuItem(QString::fromUtf8(row.caption), QString::fromLatin1(row.key), false); });
}

void Shell::UnloadTray() {
  Skip([&] { form.tray.reset(); });
}

void Shell::HideToTray() {
  // Before anything was logged in this run the window stays as it is.
  if (!ActionLogged) return;

  // The icon is made anew; the window leaves the screen only when the icon
  // is really there to bring it back. Without a notification area it is
  // only minimised, and the task bar brings it back like any window.
  UnloadTray();
  LoadTray();
  form.SetWindowState(forms::WindowMinimized);
  if (!form.tray || !form.tray->IconShown()) return;
  form.SetVisible(false);
  form.tray->ShowBalloonTip(QStringLiteral("Окно программы свёрнуто в область задач"), ProgramName, 1, 30000);

  reading::Reading& reading = form.reading;
  if (form.ReadTimer.Enabled()) {
    reading.StopReading();
    reading.ReadingPaused = true;
  } else {
    reading.ReadingPaused = false;
  }
  // Escape and Space are not polled while the window is away.
  form.HotKeyTimer.SetEnabled(false);
}

void Shell::RestoreProgramWindow() {
  // Maximised before it is shown: the hide left the window minimised, and a
  // window manager that keeps to the state a window is mapped in (openbox)
  // would keep it iconic, however it is maximised after.
  form.SetWindowState(forms::WindowMaximized);
  form.SetVisible(true);
  // The hide left the flag saying whether a reading was running; restoring
  // resumes that reading, and a reading that was not running stays
  // suspended until it is resumed by hand.
  reading::Reading& reading = form.reading;
  if (reading.TextOpen) {
    if (reading.ReadingPaused) {
      reading.StartReadingParam();
      reading.ReadingPaused = false;
    } else {
      reading.ReadingPaused = true;
    }
  }
  form.HotKeyTimer.SetEnabled(true);
}

void Shell::tray_MenuClick(int, const QString& sKey) {
  LogAction(QStringLiteral("TRAY_MENU"), true, QStringLiteral("CLICK"));
  if (sKey == QLatin1String("TrayRestoreWindow")) {
    RestoreProgramWindow();
  } else if (sKey == QLatin1String("TrayExit")) {
    EndWork();
  }
}

void Shell::tray_SysTrayMouseMove() {
  if (form.tray) form.tray->SetToolTip(ProgramName);
}

void Shell::tray_SysTrayMouseUp(int eButton) {
  LogAction(QStringLiteral("TRAY_MENU"), true, QStringLiteral("MOUSE_UP"));
  if (eButton == forms::RightButton && form.tray) form.tray->ShowMenu();
}

}  // namespace shell
