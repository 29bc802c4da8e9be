// The pointer and the clock past the platform, through <QWidget>.
#include <QWidget>
#include <functional>

namespace taskpanel {

void Busy(QWidget& widget) {
  widget.setCursor(Qt::WaitCursor);  // refused
  widget . unsetCursor();  // refused
  const QPoint at = QCursor::pos();  // refused
  const auto now = std::chrono::system_clock::now();  // refused
  const QDateTime when = QDateTime::currentDateTime();  // refused
  const QTime time = QTime::currentTime();  // refused
  QElapsedTimer timer;  // refused
}

// The platform's pointer and clock, and names that only contain the others.
void Fine(Form1& form) {
  const QDateTime now = form.platform.clock.Now();
  const int shape = form.platform.pointer.CursorShape() + QCursorShape + MyQCursor;
  const QString tip = QStringLiteral("QCursor::pos()");
  const int days = now.date().daysTo(LastDay);
}

}  // namespace taskpanel
