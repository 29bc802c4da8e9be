// The yardstick of the start-up benchmark: a bare Qt program that shows one
// maximised empty window. With LADOVIR_WHEN_SHOWN=print it prints "shown"
// once the window has been painted; with =end it then quits, as the
// program does under the same setting.

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(bool end) : end_(end) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint that shows the window has ended.
      QTimer::singleShot(0, [this] {
        std::printf("shown\n");
        std::fflush(stdout);
        if (end_) QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool end_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QByteArray when = qgetenv("LADOVIR_WHEN_SHOWN");
  FirstPaint signal(when == "end");
  if (!when.isEmpty()) app.installEventFilter(&signal);
  QWidget window;
  // Maximised at once, as the program's window: without a window manager
  // (Xvfb) a maximised window would otherwise keep its first, smaller size
  // and paint far less than the program does.
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
