#pragma once
// The tray icon component: one icon in the notification area with its tool
// tip, balloon tips and a popup menu of keyed rows, over the platform's tray
// service. It knows nothing of the rest of the program: the icon, the texts,
// the rows and the reactions to its events are given to it from outside.
//
// Like a window that loads at the first use of any of its members, the
// component puts its icon up at its first use, and takes it down when it is
// unloaded (destroyed).

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace platform {
class TrayIcon;
}

namespace tray {

// The file description of the program's version resource: the icon's tip
// until the program sets its own.
inline constexpr auto VersionDescription = "BETA Version";

class Form3 {
 public:
  // ownIcon: the component's own window icon, shown until IconHandle is set.
  Form3(platform::TrayIcon& trayIcon, const QImage& ownIcon);
  ~Form3();
  Form3(const Form3&) = delete;
  Form3& operator=(const Form3&) = delete;

  // A balloon at the icon; nothing where the desktop shows no balloons.
  // eIcon: 0 none, 1 information, 2 warning, 3 error.
  void ShowBalloonTip(const QString& sMessage, const QString& sTitle, int eIcon, int lTimeOutMs);
  QString ToolTip();
  // Sent again even when the tip has not changed.
  void SetToolTip(const QString& sTip);
  QImage IconHandle();
  void SetIconHandle(const QImage& hIcon);
  // Appends a row and returns its index (0 for the first row).
  int AddMenuItem(const QString& sCaption, const QString& sKey, bool bDefault);
  void EnableMenuItem(int lIndex, bool bState);
  // Always 0. Row 0 is only emptied; a later row goes and the rows after it
  // move up one place.
  int RemoveMenuItem(int iIndex);
  int DefaultMenuIndex();
  // An index of no row stores 0.
  void SetDefaultMenuIndex(int lIndex);
  void ShowMenu();

  // The icon is really in the notification area (the desktop has one and
  // took the icon).
  bool IconShown();

  // Events; eButton is 1 for the left and 2 for the right mouse button.
  std::function<void(int eButton)> SysTrayMouseDown;
  std::function<void(int eButton)> SysTrayMouseUp;
  std::function<void()> SysTrayMouseMove;
  std::function<void(int eButton)> SysTrayDoubleClick;
  std::function<void(int lIndex, const QString& sKey)> MenuClick;
  std::function<void()> BalloonShow;
  std::function<void()> BalloonHide;
  std::function<void()> BalloonTimeOut;
  std::function<void()> BalloonClicked;

  bool BalloonsSupported = false;
  bool FirstMenuItemUsed = false;

  // One row of the menu: its key is kept in Tag; a caption "-" is a
  // separator line. Element 0 exists from the start, unused and invisible.
  struct MenuElement {
    QString Caption;
    QString Tag;
    bool Enabled = true;
    bool Visible = false;
  };
  const std::vector<MenuElement>& mnuSysTray() const { return mnuSysTray_; }

 private:
  // What the notification area shows; tip and balloon texts are cut to the
  // lengths the notification record has always carried.
  struct TrayIconData {
    QImage hIcon;
    QString szTip;
    QString szInfo;
    QString szInfoTitle;
    int uTimeout = 0;
    int dwInfoFlags = 0;
  };

  void Form_Load();
  void Form_QueryUnload();
  bool IsValidMenuIndex(int index) const;
  // Hands the visible rows to the notification area; the platform numbers
  // them from 0 in that order.
  void SendMenu();
  void OnMenuChosen(int shownIndex);
  int TipLength() const { return BalloonsSupported ? 127 : 63; }

  platform::TrayIcon& trayIcon_;
  QImage ownIcon_;
  bool loaded_ = false;
  TrayIconData record_;
  std::vector<MenuElement> mnuSysTray_{MenuElement{}};
  std::vector<int> shownRows_;  // element index of each row handed over
  int defaultMenuIndex_ = 0;
};

}  // namespace tray
