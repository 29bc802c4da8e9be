/*
 * The program's calls are logged by name and change the recorded state, while the user's gestures
 * go the other way, through Raise into the handlers the program has set. The two sides meet in the
 * menu: PopupMenu opens it, and only then can ClickMenu choose from it.
 */
#include "ScriptedTrayIcon.h"

namespace support {
namespace {

// An unset handler is skipped. Calling the copy keeps the running function alive even when it
// assigns a new one to the member it came from.
template <class Handler, class... Args>
void Raise(const Handler& handler, Args... args) {
  if (!handler) return;
  Handler copy = handler;  // a handler may rewire itself
  copy(args...);
}

}  // namespace

void ScriptedTrayIcon::Add(const QImage& image, const QString& toolTip) {
  calls << QStringLiteral("Add");
  icon = image;
  tip = toolTip;
  // Without a tray the image and tip are still recorded, but the icon does not count as shown.
  shown = available;
}

void ScriptedTrayIcon::Remove() {
  calls << QStringLiteral("Remove");
  shown = false;
  menuOpen = false;
}

void ScriptedTrayIcon::SetIcon(const QImage& image) {
  calls << QStringLiteral("SetIcon");
  icon = image;
}

void ScriptedTrayIcon::SetToolTip(const QString& toolTip) {
  calls << QStringLiteral("SetToolTip");
  tip = toolTip;
}

void ScriptedTrayIcon::ShowBalloon(const QString& title, const QString& message, int balloonIcon, int timeoutMs) {
  calls << QStringLiteral("ShowBalloon");
  // The call is already logged here, so a balloon that is dropped appears in calls but not in
  // shownBalloons.
  if (!shown || !SupportsBalloons()) return;
  shownBalloons.append(Balloon{title, message, balloonIcon, timeoutMs});
  Raise(onBalloonShown);
}

void ScriptedTrayIcon::SetMenu(const QList<platform::TrayMenuEntry>& entries, int index) {
  calls << QStringLiteral("SetMenu");
  menu = entries;
  defaultIndex = index;
}

void ScriptedTrayIcon::PopupMenu() {
  calls << QStringLiteral("PopupMenu");
  ++popups;
  // An empty menu does not open, though the popup is counted.
  menuOpen = !menu.isEmpty();
}

bool ScriptedTrayIcon::ClickMenu(int index) {
  // The range is tested before the entry is read: with three entries index 2 can be chosen if
  // enabled, and 3 is refused.
  if (!menuOpen || index < 0 || index >= menu.size() || !menu[index].enabled) return false;
  // Closed before the handler runs, so a handler that pops the menu up again leaves it open.
  menuOpen = false;
  Raise(onMenuChosen, index);
  return true;
}

void ScriptedTrayIcon::MouseDown(int button) { Raise(onMouseDown, button); }
void ScriptedTrayIcon::MouseUp(int button) { Raise(onMouseUp, button); }
void ScriptedTrayIcon::Click(int button) {
  MouseDown(button);
  MouseUp(button);
}
void ScriptedTrayIcon::MouseMove() { Raise(onMouseMove); }
void ScriptedTrayIcon::DoubleClick() { Raise(onDoubleClick); }
void ScriptedTrayIcon::ClickBalloon() { Raise(onBalloonClicked); }
void ScriptedTrayIcon::TimeOutBalloon() { Raise(onBalloonTimedOut); }
void ScriptedTrayIcon::HideBalloon() { Raise(onBalloonHidden); }

}  // namespace support
