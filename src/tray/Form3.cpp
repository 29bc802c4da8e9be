/*
 * Keeps the tray icon's picture, texts and menu rows and hands them to the platform's tray service
 * as they change. A first call such as AddMenuItem or ToolTip loads the component, which ties the
 * service's callbacks to the public event handlers and puts the icon up; destruction undoes both.
 * SendMenu passes on the visible rows and notes which element each came from, so that OnMenuChosen
 * can turn a chosen row back into an index and key.
 */
#include "tray/Form3.h"

#include "platform/TrayIcon.h"

namespace tray {
namespace {

// A text field of the notification record: the text cut to the field, an
// empty text leaving the field as it was.
void CopyStringToField(QString& field, const QString& text, qsizetype maxChars) {
  // As a result, a balloon raised with an empty title or message shows the one from the balloon
  // before.
  if (text.isEmpty()) return;
  field = text.left(maxChars);
}

constexpr qsizetype InfoLength = 255;
constexpr qsizetype InfoTitleLength = 63;

// Copies a handler before calling it: the call may unload the component
// that holds it.
template <class Handler, class... Args>
void RaiseEvent(const Handler& handler, Args... args) {
  // An event nobody has subscribed to is dropped. The arguments are taken by value, so they too
  // outlive whatever the handler destroys.
  if (!handler) return;
  Handler copy = handler;
  copy(args...);
}

}  // namespace

// Nothing appears yet. The tray service is held by reference and used again in the destructor, so
// it must outlive this object.
Form3::Form3(platform::TrayIcon& trayIcon, const QImage& ownIcon) : trayIcon_(trayIcon), ownIcon_(ownIcon) {}

Form3::~Form3() {
  if (loaded_) Form_QueryUnload();
}

void Form3::Form_Load() {
  // Set before anything else, so that a handler calling back into the component during loading
  // does not load it a second time.
  loaded_ = true;
  // Must come before the tip is cut, since TipLength depends on it: 127 characters with balloons,
  // 63 without.
  BalloonsSupported = trayIcon_.SupportsBalloons();
  record_.hIcon = ownIcon_;
  CopyStringToField(record_.szTip, QString::fromLatin1(VersionDescription), TipLength());

  // The desktop's notifications become the component's events.
  trayIcon_.onMouseDown = [this](int button) { RaiseEvent(SysTrayMouseDown, button); };
  trayIcon_.onMouseUp = [this](int button) { RaiseEvent(SysTrayMouseUp, button); };
  trayIcon_.onMouseMove = [this] { RaiseEvent(SysTrayMouseMove); };
  // The service's double click carries no button, so the left one, 1, is reported.
  trayIcon_.onDoubleClick = [this] { RaiseEvent(SysTrayDoubleClick, 1); };
  trayIcon_.onMenuChosen = [this](int shownIndex) { OnMenuChosen(shownIndex); };
  trayIcon_.onBalloonShown = [this] { RaiseEvent(BalloonShow); };
  trayIcon_.onBalloonHidden = [this] { RaiseEvent(BalloonHide); };
  trayIcon_.onBalloonTimedOut = [this] { RaiseEvent(BalloonTimeOut); };
  trayIcon_.onBalloonClicked = [this] { RaiseEvent(BalloonClicked); };

  // The icon goes up only after the callbacks are set, so its first events find them in place.
  trayIcon_.Add(record_.hIcon, record_.szTip);
  SendMenu();
}

void Form3::Form_QueryUnload() {
  loaded_ = false;
  trayIcon_.Remove();
  // The callbacks capture this object, and the service lives on after it; one left set would call
  // into a destroyed component.
  trayIcon_.onMouseDown = nullptr;
  trayIcon_.onMouseUp = nullptr;
  trayIcon_.onMouseMove = nullptr;
  trayIcon_.onDoubleClick = nullptr;
  trayIcon_.onMenuChosen = nullptr;
  trayIcon_.onBalloonShown = nullptr;
  trayIcon_.onBalloonHidden = nullptr;
  trayIcon_.onBalloonTimedOut = nullptr;
  trayIcon_.onBalloonClicked = nullptr;
}

bool Form3::IconShown() {
  if (!loaded_) Form_Load();
  return trayIcon_.Available() && trayIcon_.IsShown();
}

void Form3::ShowBalloonTip(const QString& sMessage, const QString& sTitle, int eIcon, int lTimeOutMs) {
  if (!loaded_) Form_Load();
  if (!BalloonsSupported) return;
  CopyStringToField(record_.szInfo, sMessage, InfoLength);
  CopyStringToField(record_.szInfoTitle, sTitle, InfoTitleLength);
  record_.uTimeout = lTimeOutMs;
  record_.dwInfoFlags = eIcon;
  trayIcon_.ShowBalloon(record_.szInfoTitle, record_.szInfo, record_.dwInfoFlags, record_.uTimeout);
}

QString Form3::ToolTip() {
  if (!loaded_) Form_Load();
  return record_.szTip;
}

void Form3::SetToolTip(const QString& sTip) {
  if (!loaded_) Form_Load();
  // A tip of 200 characters is cut to 127 or 63; an empty one leaves the old tip, which is then
  // sent again.
  CopyStringToField(record_.szTip, sTip, TipLength());
  trayIcon_.SetToolTip(record_.szTip);
}

QImage Form3::IconHandle() {
  if (!loaded_) Form_Load();
  return record_.hIcon;
}

void Form3::SetIconHandle(const QImage& hIcon) {
  if (!loaded_) Form_Load();
  // QImage compares by content, so an equal picture in another object is not sent again.
  if (hIcon == record_.hIcon) return;
  record_.hIcon = hIcon;
  trayIcon_.SetIcon(record_.hIcon);
}

int Form3::AddMenuItem(const QString& sCaption, const QString& sKey, bool bDefault) {
  if (!loaded_) Form_Load();
  int index = 0;
  // The first call takes over the hidden element 0 and later ones append, so three calls return 0,
  // 1 and 2. The flag is not reset by RemoveMenuItem, so an emptied row 0 is not taken again.
  if (!FirstMenuItemUsed) {
    FirstMenuItemUsed = true;
  } else {
    index = static_cast<int>(mnuSysTray_.size());
    mnuSysTray_.emplace_back();
  }
  // Taken only after emplace_back, which may move the elements and leave an earlier reference
  // dangling.
  MenuElement& element = mnuSysTray_[index];
  element.Visible = true;
  element.Tag = sKey;
  element.Caption = sCaption;
  if (bDefault) defaultMenuIndex_ = index;
  SendMenu();
  return index;
}

bool Form3::IsValidMenuIndex(int index) const { return index >= 0 && index < static_cast<int>(mnuSysTray_.size()); }

void Form3::EnableMenuItem(int lIndex, bool bState) {
  if (!loaded_) Form_Load();
  if (!IsValidMenuIndex(lIndex)) return;
  mnuSysTray_[lIndex].Enabled = bState;
  SendMenu();
}

int Form3::RemoveMenuItem(int iIndex) {
  if (!loaded_) Form_Load();
  if (!IsValidMenuIndex(iIndex)) return 0;
  if (iIndex == 0) {
    // Element 0 is never destroyed: it only loses its caption.
    mnuSysTray_[0].Caption.clear();
  } else {
    // Captions and keys move up one place and the last element goes: removing 1 from A, B, C, D
    // leaves A, C, D. Indices the caller holds for later rows are then one too high.
    for (std::size_t i = iIndex + 1; i < mnuSysTray_.size(); ++i) {
      mnuSysTray_[i - 1].Caption = mnuSysTray_[i].Caption;
      mnuSysTray_[i - 1].Tag = mnuSysTray_[i].Tag;
    }
    mnuSysTray_.pop_back();
  }
  SendMenu();
  return 0;
}

int Form3::DefaultMenuIndex() {
  if (!loaded_) Form_Load();
  return defaultMenuIndex_;
}

void Form3::SetDefaultMenuIndex(int lIndex) {
  if (!loaded_) Form_Load();
  defaultMenuIndex_ = IsValidMenuIndex(lIndex) ? lIndex : 0;
  SendMenu();
}

void Form3::ShowMenu() {
  if (!loaded_) Form_Load();
  trayIcon_.PopupMenu();
}

void Form3::SendMenu() {
  QList<platform::TrayMenuEntry> entries;
  // Rebuilt together with the entries, so the two lists match place for place. If elements 0 and 2
  // were visible and 1 hidden, choosing shown row 1 would report element 2.
  shownRows_.clear();
  int shownDefault = -1;
  for (int i = 0; i < static_cast<int>(mnuSysTray_.size()); ++i) {
    const MenuElement& element = mnuSysTray_[i];
    if (!element.Visible) continue;
    // After the last row went, the default may name no row: then no row is
    // bold.
    if (i == defaultMenuIndex_) shownDefault = static_cast<int>(entries.size());
    entries.append(platform::TrayMenuEntry{element.Caption, element.Tag, element.Enabled});
    shownRows_.push_back(i);
  }
  trayIcon_.SetMenu(entries, shownDefault);
}

void Form3::OnMenuChosen(int shownIndex) {
  if (shownIndex < 0 || shownIndex >= static_cast<int>(shownRows_.size())) return;
  const int index = shownRows_[shownIndex];
  // Copied out first, because the handler may change the menu and with it the element.
  const QString key = mnuSysTray_[index].Tag;
  RaiseEvent(MenuClick, index, key);
}

}  // namespace tray
