#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace platform {

struct TrayMenuEntry {
  QString caption;
  QString key;
  bool enabled = true;
};

// The notification-area icon. Add() puts the icon up, Remove() takes it away;
// the tray component of the program keeps its own menu rows and hands them
// over whole. Mouse buttons are 1 left, 2 right, 4 middle.
class TrayIcon {
 public:
  virtual ~TrayIcon() = default;

  // False when the desktop has no notification area at all.
  virtual bool Available() const = 0;
  virtual bool SupportsBalloons() const = 0;

  virtual void Add(const QImage& icon, const QString& toolTip) = 0;
  virtual void Remove() = 0;
  virtual bool IsShown() const = 0;
  virtual void SetIcon(const QImage& icon) = 0;
  virtual void SetToolTip(const QString& toolTip) = 0;
  // icon: 0 none, 1 information, 2 warning, 3 error.
  virtual void ShowBalloon(const QString& title, const QString& message, int icon, int timeoutMs) = 0;
  // A row captioned "-" is a separator; onMenuChosen names a row by its
  // index in entries.
  virtual void SetMenu(const QList<TrayMenuEntry>& entries, int defaultIndex) = 0;
  // Shows the menu at the pointer and returns at once; a choice arrives as
  // onMenuChosen.
  virtual void PopupMenu() = 0;

  std::function<void(int button)> onMouseDown;
  std::function<void(int button)> onMouseUp;
  // The pointer moved over the icon. Where the notification area reports no
  // hovering and shows the icon's tip by itself, once as the icon goes up.
  std::function<void()> onMouseMove;
  std::function<void()> onDoubleClick;
  std::function<void(int index)> onMenuChosen;
  std::function<void()> onBalloonShown;
  std::function<void()> onBalloonHidden;
  std::function<void()> onBalloonTimedOut;
  std::function<void()> onBalloonClicked;
};

}  // namespace platform
