#include "platform/qt/pointer/DesktopArrow.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QHash>
#include <QSysInfo>
#include <cstring>
#include <vector>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrender.h>

namespace platform {
namespace {

constexpr char MarkName[] = "_LADOVIR_ARROW_REPLACED";

// Who changed the arrow: this machine's name and the process id.
QByteArray ThisProcess() { return QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(getpid()); }

XcursorImage* ImageOf(const PointerStep& step) {
  const QImage pixels = step.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  XcursorImage* image = XcursorImageCreate(pixels.width(), pixels.height());
  if (!image) return nullptr;
  image->xhot = static_cast<XcursorDim>(step.hotSpot.x());
  image->yhot = static_cast<XcursorDim>(step.hotSpot.y());
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(image->pixels + qsizetype{y} * pixels.width(), pixels.constScanLine(y),
                static_cast<size_t>(pixels.width()) * 4);
  return image;
}

// A still cursor of one step's picture; none when the server cannot make it.
Cursor StillCursor(Display* display, const PointerStep& step) {
  XcursorImage* image = ImageOf(step);
  if (!image) return 0;
  const Cursor cursor = XcursorImageLoadCursor(display, image);
  XcursorImageDestroy(image);
  return cursor;
}

// The chosen pointer's pictures in the X server, each sent once however many
// steps show it, from which each arrow name gets a cursor of its own: an
// animated one, which the server steps, or a still one.
class ServerPointer {
 public:
  ServerPointer(Display* display, const PointerSteps& steps) : display_(display), steps_(steps) {
    if (steps.size() < 2 || !XcursorSupportsAnim(display)) return;
    QHash<qint64, Cursor> sent;
    for (const PointerStep& step : steps) {
      Cursor& frame = sent[step.image.cacheKey()];
      if (frame == 0 && (frame = StillCursor(display, step)) == 0) break;
      animation_.push_back({frame, static_cast<unsigned long>(step.jiffies * 1000 / JiffiesPerSecond)});
    }
    frames_ = sent.values();
  }
  ~ServerPointer() {
    for (const Cursor frame : std::as_const(frames_))
      if (frame != 0) XFreeCursor(display_, frame);
  }
  ServerPointer(const ServerPointer&) = delete;
  ServerPointer& operator=(const ServerPointer&) = delete;

  // A new cursor of the pointer; none when the server cannot make it.
  Cursor Make() const {
    if (frames_.isEmpty()) return StillCursor(display_, steps_.front());
    if (animation_.size() != static_cast<size_t>(steps_.size())) return 0;
    return XRenderCreateAnimCursor(display_, static_cast<int>(animation_.size()),
                                   const_cast<XAnimCursor*>(animation_.data()));
  }

 private:
  Display* display_;
  const PointerSteps& steps_;
  QList<Cursor> frames_;
  std::vector<XAnimCursor> animation_;
};

// The cursor given for that name, else the first one.
Cursor CursorOf(const QList<ArrowWatch::Source>& cursors, const QByteArray& name) {
  for (const auto& [given, cursor] : cursors)
    if (given == name) return cursor;
  return cursors.isEmpty() ? 0 : cursors.front().second;
}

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
  return std::unique_ptr<DesktopArrow>(new DesktopArrow(display, ArrowWatch::Open(DisplayString(display))));
}

DesktopArrow::DesktopArrow(_XDisplay* display, std::unique_ptr<ArrowWatch> watch)
    : display_(display), watch_(std::move(watch)), root_(RootDeviceArrow::Open(DisplayString(display))) {}

DesktopArrow::~DesktopArrow() { Restore(); }

bool DesktopArrow::Replace(const PointerSteps& steps) {
  if (steps.isEmpty()) return false;
  const ServerPointer pointer(display_, steps);
  // A server that cannot make the cursor (no RENDER) changes nothing.
  const Cursor tried = pointer.Make();
  if (tried == 0) return false;
  XFreeCursor(display_, tried);
  QList<ArrowWatch::Source> before;
  const QByteArray rootArrow = RootArrowOutOfReach(
      [&] { before = std::exchange(chosen_, ChangeArrows([&](const QByteArray&) { return pointer.Make(); })); });
  replaced_ = true;
  if (!rootArrow.isEmpty()) root_->Give(rootArrow, CursorOf(chosen_, rootArrow));
  // The watch gives up the cursors chosen before, and then they go.
  if (watch_) watch_->Keep(chosen_);
  Free(before);
  Mark(true);
  XSync(display_, False);
  return true;
}

void DesktopArrow::Restore() {
  if (!replaced_) return;
  if (watch_) watch_->Stop();
  const QByteArray rootArrow = root_ ? root_->Held() : QByteArray();
  QList<ArrowWatch::Source> theme = ChangeArrows([&](const QByteArray& name) {
    // A theme that lacks one of the names has the first one at least.
    const Cursor arrow = XcursorLibraryLoadCursor(display_, name.constData());
    return arrow != 0 ? arrow : XcursorLibraryLoadCursor(display_, ArrowNames().front().constData());
  });
  XSync(display_, False);
  if (!rootArrow.isEmpty()) root_->GiveBack(CursorOf(theme, rootArrow));
  Free(theme);
  Free(chosen_);
  replaced_ = false;
  Mark(false);
  XSync(display_, False);
}

// One cursor a name, each named so: a change by name reaches the cursors
// given before, so the theme's arrow comes back to every program by the
// names they asked for, and so does a start after a killed run.
QList<ArrowWatch::Source> DesktopArrow::ChangeArrows(const std::function<unsigned long(const QByteArray& name)>& make) {
  QList<ArrowWatch::Source> given;
  for (const QByteArray& name : ArrowNames()) {
    const Cursor cursor = make(name);
    if (cursor == 0) continue;
    XFixesSetCursorName(display_, cursor, name.constData());
    XFixesChangeCursorByName(display_, cursor, name.constData());
    given.append({name, cursor});
  }
  return given;
}

QByteArray DesktopArrow::RootArrowOutOfReach(const std::function<void()>& change) {
  const QByteArray held = root_ ? root_->Held() : QByteArray();
  if (!root_ || !held.isEmpty()) {
    change();
    XSync(display_, False);
    return held;
  }
  // Looked at before and after the change, over the desktop: a still arrow
  // of one of the names whose cursor stays is the root's for the device.
  const RootDeviceArrow::Look look(*root_);
  const RootDeviceArrow::Shown before = look.Now();
  change();
  XSync(display_, False);
  const bool outOfReach = ArrowNames().contains(before.name) && look.Now().serial == before.serial;
  return outOfReach ? before.name : QByteArray();
}

void DesktopArrow::Free(QList<ArrowWatch::Source>& cursors) {
  for (const auto& [name, cursor] : std::as_const(cursors)) XFreeCursor(display_, cursor);
  cursors.clear();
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
  if (XGetWindowProperty(display_, DefaultRootWindow(display_), mark, 0, 0, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success)
    return;
  if (data) XFree(data);
  if (type == 0) return;  // no mark: nothing was left changed
  replaced_ = true;
  Restore();
}

}  // namespace platform
