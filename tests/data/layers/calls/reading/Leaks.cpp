// Files, the pointer and picture files reached through what the allowed
// headers still declare: <string> the C library's files, <QWidget> the
// pointer, <memory> and <optional> pictures made in place.
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reading {

struct Holder {
  std::optional<QImage> Cached;
  std::vector<std::pair<QImage, int>> frames;
};

void Leak(QWidget& widget, const QString& path, Holder& holder) {
  std::remove(path.toLocal8Bit().constData());  // refused
  std::rename("a", "b");  // refused
  rename("a", "b");  // refused
  const QPoint at = widget.cursor().pos();  // refused
  auto image = std::make_unique<QImage>(path);  // refused
  auto shared = std::make_shared<QImage>(path, "PNG");  // refused
  holder.Cached.emplace(path);  // refused
  holder.frames.emplace_back(path, 1);  // refused
  std::optional<QImage> maybe(path);  // refused
  const int status = system ("ls") + std::system("ls");  // refused
  if (status != 0) std::exit(status);  // refused
  const int other = status > 0 ? Check(status) : system("ls");  // refused
}

// Members that share a C library call's name, the algorithm std::remove,
// and pictures made in place from a size and format or empty.
struct Info {
  int system() const;
  QString getenv(const QString& name);
  std::optional<int> time(int seconds);
  const char* rename(int);
  explicit Info(Services& services) : system(services) {}
};

void Fine(std::vector<int>& values, Holder& holder, const QSize& size, Info& info) {
  values.erase(std::remove(values.begin(), values.end(), 0), values.end());
  holder.Cached.emplace(size, QImage::Format_ARGB32);
  holder.Cached.emplace();
  auto blank = std::make_unique<QImage>();
  auto sized = std::make_unique<QImage>(size, QImage::Format_RGB32);
  std::optional<QImage> none;
  const int shown = info.system() + info.getenv(QStringLiteral("cursor()")).size();
  values.emplace_back(3);
  const int cursorRow = CursorRow(3);
  if (shown == 0) form.platform.process.Exit(0);
}

}  // namespace reading
