#pragma once
// The notification-area icon on QSystemTrayIcon. The icon's activations are
// turned into the mouse events the program's tray component expects: a left
// click is button 1 down and up, the context request button 2, a middle
// click button 4, a double click a double click. The menu is the program's
// own rows, shown by PopupMenu() only, so that the component decides when.
// Without a notification area (the offscreen platform, some desktops) the
// icon is never shown and every call is harmless.
//
// Hovering: an XEmbed notification area holds the icon as a little window of
// ours, whose pointer moves are the icon's mouse moves. A StatusNotifierItem
// host reports no hovering at all and shows the tip itself, whenever the
// pointer rests on the icon; there the icon counts as hovered from the moment
// it is up, so that the tip the program sets at a mouse move is the one a
// user sees on the first hover.
//
// Balloons: in an XEmbed notification area Qt draws the balloon itself and
// points it at the icon's window as it finds it at that moment. An icon just
// made is not yet docked, and its balloon would point at the screen's corner;
// so a balloon waits until the icon has its place in the area, or a short
// while at most. Where the desktop shows notices itself, it shows at once.

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/TrayIcon.h"

class QMenu;
class QTimer;

namespace platform {

class QtTrayIcon : public TrayIcon {
 public:
  QtTrayIcon();
  ~QtTrayIcon() override;

  bool Available() const override;
  bool SupportsBalloons() const override;

  void Add(const QImage& icon, const QString& toolTip) override;
  void Remove() override;
  bool IsShown() const override;
  void SetIcon(const QImage& icon) override;
  void SetToolTip(const QString& toolTip) override;
  void ShowBalloon(const QString& title, const QString& message, int icon, int timeoutMs) override;
  void SetMenu(const QList<TrayMenuEntry>& entries, int defaultIndex) override;
  void PopupMenu() override;

  // The Qt objects behind the icon, for tests that play the desktop's part.
  QSystemTrayIcon& Icon() { return *icon_; }
  QMenu& Menu() { return *menu_; }

 private:
  struct Balloon {
    QString title;
    QString message;
    int icon = 0;
    int timeoutMs = 0;
  };

  void OnActivated(QSystemTrayIcon::ActivationReason reason);
  void OnMessageClicked();
  void EndBalloon();
  // After the icon went up: follows the pointer over the icon's window where
  // the notification area embeds one, or else counts the icon as hovered.
  void WatchHovering();
  // Whether a balloon can point at the icon now: the icon's window has its
  // place in the notification area, or there is no such window to wait for.
  bool IconPlaced() const;
  // Shows the waiting balloon once the icon is placed or the wait is over.
  void ShowWaitingBalloon();
  void DropWaitingBalloon();

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<QTimer> balloonTimer_;
  std::unique_ptr<QObject> hoverWatch_;
  // The icon's window in an XEmbed notification area, made by Qt.
  QPointer<QWidget> embedded_;
  std::optional<Balloon> waitingBalloon_;
  // Runs only while a balloon waits for the icon's place.
  std::unique_ptr<QTimer> placeWatch_;
  QDeadlineTimer placeDeadline_;
};

}  // namespace platform
