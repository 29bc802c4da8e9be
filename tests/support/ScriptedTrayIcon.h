#pragma once
// The notification-area icon as a test sees it: the state the program left
// it in (shown, icon, tip, menu, balloons), every call in order, and the
// user's gestures raised on demand. Like the real icon, nothing is shown when
// `available` is false, and a balloon needs a shown icon and `balloons`;
// onBalloonShown follows a balloon at once, as on the desktop.

#include <QImage>
#include <QList>
#include <QStringList>

#include "platform/TrayIcon.h"

namespace support {

class ScriptedTrayIcon : public platform::TrayIcon {
 public:
  struct Balloon {
    QString title;
    QString message;
    int icon = 0;
    int timeoutMs = 0;
  };

  bool Available() const override { return available; }
  bool SupportsBalloons() const override { return available && balloons; }
  void Add(const QImage& image, const QString& toolTip) override;
  void Remove() override;
  bool IsShown() const override { return shown; }
  void SetIcon(const QImage& image) override;
  void SetToolTip(const QString& toolTip) override;
  void ShowBalloon(const QString& title, const QString& message, int icon, int timeoutMs) override;
  void SetMenu(const QList<platform::TrayMenuEntry>& entries, int defaultIndex) override;
  void PopupMenu() override;

  // The user's side. A menu item can only be chosen while the menu is up
  // (after PopupMenu) and when it is enabled; false when it could not be.
  [[nodiscard]] bool ClickMenu(int index);
  void DismissMenu() { menuOpen = false; }
  void MouseDown(int button);
  void MouseUp(int button);
  void Click(int button);  // down and up, as the desktop reports a click
  void MouseMove();
  void DoubleClick();
  void ClickBalloon();
  void TimeOutBalloon();
  void HideBalloon();

  // Settable by the test.
  bool available = true;
  bool balloons = true;

  // What the program did.
  bool shown = false;
  QImage icon;
  QString tip;
  QList<platform::TrayMenuEntry> menu;
  int defaultIndex = -1;
  bool menuOpen = false;
  int popups = 0;
  QList<Balloon> shownBalloons;
  QStringList calls;  // "Add", "Remove", "SetIcon", "SetToolTip", "ShowBalloon", "SetMenu", "PopupMenu"
};

}  // namespace support
