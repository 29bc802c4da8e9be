#include "platform/qt/DesktopArrow.h"

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QSysInfo>
#include <cstring>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

constexpr char MarkName[] = "_LADOVIR_ARROW_REPLACED";

// Who changed the arrow: this machine's name and the process id.
QByteArray ThisProcess() { return QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(getpid()); }

QByteArray ProgramOf(const QByteArray& pid) {
  QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid)));
  return comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
}

// Whether the process a mark names is gone: one of this machine whose
// process id no longer runs this program.
bool MarkOfAGoneRun(const QByteArray& mark) {
  const QList<QByteArray> parts = mark.split(' ');
  if (parts.size() != 2 || parts[0] != QSysInfo::machineHostName().toUtf8()) return false;
  if (parts[1] == QByteArray::number(getpid())) return false;
  const QByteArray program = ProgramOf(parts[1]);
  return program.isEmpty() || program != ProgramOf("self");
}

struct CursorImages {
  explicit CursorImages(const PointerSteps& steps) : images(XcursorImagesCreate(static_cast<int>(steps.size()))) {
    for (const PointerStep& step : steps) {
      const QImage pixels = step.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      XcursorImage* image = XcursorImageCreate(pixels.width(), pixels.height());
      if (!image) continue;
      image->xhot = static_cast<XcursorDim>(step.hotSpot.x());
      image->yhot = static_cast<XcursorDim>(step.hotSpot.y());
      image->delay = static_cast<XcursorUInt>(step.jiffies * 1000 / JiffiesPerSecond);
      for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image->pixels + qsizetype{y} * pixels.width(), pixels.constScanLine(y),
                    static_cast<size_t>(pixels.width()) * 4);
      images->images[images->nimage++] = image;
    }
  }
  ~CursorImages() { XcursorImagesDestroy(images); }
  CursorImages(const CursorImages&) = delete;
  CursorImages& operator=(const CursorImages&) = delete;
  XcursorImages* images;
};

}  // namespace

const QList<QByteArray>& DesktopArrow::ArrowNames() {
  static const QList<QByteArray> names{"left_ptr", "default", "arrow", "top_left_arrow", "left_arrow"};
  return names;
}

std::unique_ptr<DesktopArrow> DesktopArrow::OfThisDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return nullptr;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XFixesQueryExtension(display, &eventBase, &errorBase) || !XFixesQueryVersion(display, &major, &minor) ||
      major < 2)
    return nullptr;
  // Only the arrows a cursor theme gives go by name; the server's own arrow
  // (the core cursor font) has none, and XFixes could not change it.
  const Cursor themed = XcursorLibraryLoadCursor(display, ArrowNames().front().constData());
  if (themed == 0) return nullptr;
  XFreeCursor(display, themed);
  std::unique_ptr<DesktopArrow> arrow(new DesktopArrow(display));
  arrow->PutBackAfterAKilledRun();
  return arrow;
}

DesktopArrow::DesktopArrow(_XDisplay* display) : display_(display) {}

DesktopArrow::~DesktopArrow() { Restore(); }

bool DesktopArrow::Replace(const PointerSteps& steps) {
  const CursorImages built(steps);
  if (built.images->nimage != steps.size() || steps.isEmpty()) return false;
  // A server that cannot make the cursor (no RENDER) changes nothing.
  const Cursor tried = XcursorImagesLoadCursor(display_, built.images);
  if (tried == 0) return false;
  XFreeCursor(display_, tried);
  ChangeArrows([&](const QByteArray&) { return XcursorImagesLoadCursor(display_, built.images); });
  replaced_ = true;
  Mark(true);
  XSync(display_, False);
  return true;
}

void DesktopArrow::Restore() {
  if (!replaced_) return;
  ChangeArrows([&](const QByteArray& name) {
    // A theme that lacks one of the names has the first one at least.
    const Cursor arrow = XcursorLibraryLoadCursor(display_, name.constData());
    return arrow != 0 ? arrow : XcursorLibraryLoadCursor(display_, ArrowNames().front().constData());
  });
  replaced_ = false;
  Mark(false);
  XSync(display_, False);
}

// One cursor a name, each named so, so that a program that asks for any of
// the names later finds the same pointer as the programs that hold one.
void DesktopArrow::ChangeArrows(const std::function<unsigned long(const QByteArray& name)>& make) {
  for (const QByteArray& name : ArrowNames()) {
    const Cursor cursor = make(name);
    if (cursor == 0) continue;
    XFixesSetCursorName(display_, cursor, name.constData());
    XFixesChangeCursorByName(display_, cursor, name.constData());
    XFreeCursor(display_, cursor);
  }
}

void DesktopArrow::Mark(bool on) {
  const Window root = DefaultRootWindow(display_);
  const Atom mark = XInternAtom(display_, MarkName, False);
  if (!on) {
    XDeleteProperty(display_, root, mark);
    return;
  }
  const QByteArray who = ThisProcess();
  XChangeProperty(display_, root, mark, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(who.constData()), static_cast<int>(who.size()));
}

void DesktopArrow::PutBackAfterAKilledRun() {
  const Atom mark = XInternAtom(display_, MarkName, True);
  if (mark == 0) return;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, DefaultRootWindow(display_), mark, 0, 256, False, XA_STRING, &type, &format, &count,
                         &after, &data) != Success)
    return;
  const QByteArray who(reinterpret_cast<const char*>(data), data ? static_cast<qsizetype>(count) : 0);
  if (data) XFree(data);
  if (!MarkOfAGoneRun(who)) return;
  replaced_ = true;
  Restore();
}

}  // namespace platform
