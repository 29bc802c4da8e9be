#include "platform/qt/QtTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/HandlerCall.h"

namespace platform {
namespace {

QIcon IconOf(const QImage& image) { return QIcon(QPixmap::fromImage(image)); }

QSystemTrayIcon::MessageIcon BalloonIcon(int icon) {
  switch (icon) {
    case 1: return QSystemTrayIcon::Information;
    case 2: return QSystemTrayIcon::Warning;
    case 3: return QSystemTrayIcon::Critical;
    default: return QSystemTrayIcon::NoIcon;
  }
}

// Qt's window for the icon in an XEmbed notification area goes by this name.
const QString EmbeddedIconName = QStringLiteral("QSystemTrayIconSys");

// How often a waiting balloon looks for the icon's place, and how long it
// waits at most: a notification area docks a new icon within a few
// hundredths of a second, and a busy one should not hold the notice long.
constexpr int PlaceLookMs = 20;
constexpr int PlaceWaitMs = 1500;

// Passes on every pointer move over the icon's embedded window, the pointer
// coming in included: that one moved over the icon too. The tip's own event
// counts as well: it comes only after the pointer rested over the icon, and
// a loaded desktop may deliver it before the move it follows. Qt makes that
// window anew when the notification area announces itself again, so the
// watch is on every such window of the application, not on one.
class HoverWatch : public QObject {
 public:
  explicit HoverWatch(std::function<void()> moved) : moved_(std::move(moved)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~HoverWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::Enter:
      case QEvent::HoverEnter:
      case QEvent::HoverMove:
      case QEvent::ToolTip:
        if (watched->isWidgetType() && watched->objectName() == EmbeddedIconName) moved_();
        break;
      default: break;
    }
    return false;
  }

 private:
  std::function<void()> moved_;
};

}  // namespace

QtTrayIcon::QtTrayIcon()
    : icon_(std::make_unique<QSystemTrayIcon>()),
      menu_(std::make_unique<QMenu>()),
      balloonTimer_(std::make_unique<QTimer>()),
      placeWatch_(std::make_unique<QTimer>()) {
  balloonTimer_->setSingleShot(true);
  placeWatch_->setInterval(PlaceLookMs);
  QObject::connect(placeWatch_.get(), &QTimer::timeout, [this] { ShowWaitingBalloon(); });
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); });
  QObject::connect(icon_.get(), &QSystemTrayIcon::messageClicked, [this] { OnMessageClicked(); });
  QObject::connect(balloonTimer_.get(), &QTimer::timeout,
                   [this] { CallHandler("Tray_BalloonTimedOut", onBalloonTimedOut); });
}

QtTrayIcon::~QtTrayIcon() {
  // No handler runs while the owner takes the program down.
  hoverWatch_.reset();
  icon_->disconnect();
  balloonTimer_->disconnect();
  placeWatch_->disconnect();
  if (icon_->isVisible()) icon_->hide();
}

bool QtTrayIcon::Available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QtTrayIcon::SupportsBalloons() const { return Available() && QSystemTrayIcon::supportsMessages(); }

void QtTrayIcon::Add(const QImage& icon, const QString& toolTip) {
  icon_->setIcon(IconOf(icon));
  icon_->setToolTip(toolTip);
  if (!Available() || icon_->isVisible()) return;
  const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
  icon_->show();
  embedded_.clear();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == EmbeddedIconName && !windowsBefore.contains(window)) embedded_ = window;
  WatchHovering();
}

void QtTrayIcon::WatchHovering() {
  hoverWatch_.reset();
  if (!icon_->isVisible()) return;
  if (embedded_) {
    hoverWatch_ = std::make_unique<HoverWatch>([this] { CallHandler("Tray_MouseMove", onMouseMove); });
    return;
  }
  // The host shows the tip by itself, unasked and untold: the icon counts as
  // hovered once it is up, as an event of its own after the icon's creation.
  QTimer::singleShot(0, icon_.get(), [this] {
    if (icon_->isVisible()) CallHandler("Tray_MouseMove", onMouseMove);
  });
}

void QtTrayIcon::Remove() {
  hoverWatch_.reset();
  DropWaitingBalloon();
  if (balloonTimer_->isActive()) EndBalloon();
  if (icon_->isVisible()) icon_->hide();
}

bool QtTrayIcon::IsShown() const { return icon_->isVisible(); }

void QtTrayIcon::SetIcon(const QImage& icon) { icon_->setIcon(IconOf(icon)); }

void QtTrayIcon::SetToolTip(const QString& toolTip) { icon_->setToolTip(toolTip); }

void QtTrayIcon::ShowBalloon(const QString& title, const QString& message, int icon, int timeoutMs) {
  if (!icon_->isVisible() || !SupportsBalloons()) return;
  // A newer balloon takes the place of one still waiting.
  const bool waiting = waitingBalloon_.has_value();
  waitingBalloon_ = Balloon{title, message, icon, timeoutMs};
  if (!waiting) placeDeadline_ = QDeadlineTimer(PlaceWaitMs);
  ShowWaitingBalloon();
}

bool QtTrayIcon::IconPlaced() const {
  if (!embedded_) return true;
  // Until the notification area takes it in, the icon's window stands alone
  // at the screen's origin. An icon docked right there (a panel at the top
  // left) is taken for one not docked yet, and its balloon waits the while.
  const QRect place = icon_->geometry();
  return place.isValid() && place.topLeft() != QPoint(0, 0);
}

void QtTrayIcon::ShowWaitingBalloon() {
  if (!waitingBalloon_) return;
  if (!IconPlaced() && !placeDeadline_.hasExpired()) {
    if (!placeWatch_->isActive()) placeWatch_->start();
    return;
  }
  const Balloon balloon = *std::exchange(waitingBalloon_, std::nullopt);
  placeWatch_->stop();
  icon_->showMessage(balloon.title, balloon.message, BalloonIcon(balloon.icon), balloon.timeoutMs);
  // Desktops do not report when a notice closes by itself; our own timer
  // stands in for that.
  balloonTimer_->start(std::max(0, balloon.timeoutMs));
  CallHandler("Tray_BalloonShown", onBalloonShown);
}

void QtTrayIcon::DropWaitingBalloon() {
  waitingBalloon_.reset();
  placeWatch_->stop();
}

void QtTrayIcon::SetMenu(const QList<TrayMenuEntry>& entries, int defaultIndex) {
  menu_->clear();
  for (int i = 0; i < entries.size(); ++i) {
    // A row captioned "-" is a separator line; it cannot be chosen.
    if (entries[i].caption == QLatin1String("-")) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(entries[i].caption);
    action->setEnabled(entries[i].enabled);
    if (i == defaultIndex) {
      QFont bold = action->font();
      bold.setBold(true);
      action->setFont(bold);
      menu_->setDefaultAction(action);
    }
    QObject::connect(action, &QAction::triggered, [this, i] { CallHandler("Tray_MenuChosen", onMenuChosen, i); });
  }
}

void QtTrayIcon::PopupMenu() {
  // The menu belongs to the icon: with no icon up there is nothing to open.
  if (!icon_->isVisible() || menu_->isEmpty()) return;
  menu_->popup(QCursor::pos());
}

void QtTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
  const auto click = [this](int button) {
    CallHandler("Tray_MouseDown", onMouseDown, button);
    CallHandler("Tray_MouseUp", onMouseUp, button);
  };
  switch (reason) {
    case QSystemTrayIcon::Trigger: click(1); break;
    case QSystemTrayIcon::Context: click(2); break;
    case QSystemTrayIcon::MiddleClick: click(4); break;
    case QSystemTrayIcon::DoubleClick: CallHandler("Tray_DblClick", onDoubleClick); break;
    case QSystemTrayIcon::Unknown: break;
  }
}

void QtTrayIcon::OnMessageClicked() {
  balloonTimer_->stop();
  CallHandler("Tray_BalloonClicked", onBalloonClicked);
}

void QtTrayIcon::EndBalloon() {
  balloonTimer_->stop();
  CallHandler("Tray_BalloonHidden", onBalloonHidden);
}

}  // namespace platform
