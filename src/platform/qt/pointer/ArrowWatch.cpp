#include "platform/qt/pointer/ArrowWatch.h"

#include <algorithm>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

// Serials answered are those of arrows that programs made; past this many
// (a program that makes a new arrow on every move) the list starts again,
// which costs at most one needless change of each later one.
constexpr qsizetype MaxAnswered = 4096;

// The maps that come within this time of the first are all answered by its
// change: a program that maps several windows, a window manager that maps a
// frame round each.
constexpr qint64 MapsSettleMs = 100;
// Changes of all the names for maps come at most once in this time, however
// often windows are mapped: each costs the server a walk of every resource.
constexpr qint64 AllChangesApartMs = 1000;

}  // namespace

std::unique_ptr<ArrowWatch> ArrowWatch::Open(const QByteArray& displayName) {
  Display* display = XOpenDisplay(displayName.constData());
  if (!display) return nullptr;
  int fixesEvents = 0, fixesErrors = 0, major = 0, minor = 0;
  if (!XFixesQueryExtension(display, &fixesEvents, &fixesErrors) || !XFixesQueryVersion(display, &major, &minor) ||
      major < 2) {
    XCloseDisplay(display);
    return nullptr;
  }
  int opcode = -1, inputEvents = 0, inputErrors = 0, inputMajor = 2, inputMinor = 2;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &inputEvents, &inputErrors) ||
      XIQueryVersion(display, &inputMajor, &inputMinor) != Success || inputMajor < 2)
    opcode = -1;
  return std::unique_ptr<ArrowWatch>(new ArrowWatch(display, fixesEvents, opcode));
}

ArrowWatch::ArrowWatch(_XDisplay* display, int fixesEvents, int inputOpcode)
    : display_(display),
      fixesEvents_(fixesEvents),
      inputOpcode_(inputOpcode),
      notifier_(std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read)) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Arrived(); });
  mapsAnswer_.setSingleShot(true);
  QObject::connect(&mapsAnswer_, &QTimer::timeout, [this] {
    if (!sources_.isEmpty()) ChangeAll();
  });
}

ArrowWatch::~ArrowWatch() {
  notifier_.reset();
  XCloseDisplay(display_);
}

void ArrowWatch::Keep(const QList<Source>& sources) {
  sources_.clear();
  for (const auto& [name, cursor] : sources)
    sources_.append({XInternAtom(display_, name.constData(), False), name, cursor});
  answered_.clear();
  // Listening first, then changing: an arrow made before is changed here, a
  // window mapped after is told. Maps seen before are answered here too.
  mapsAnswer_.stop();
  resting_ = false;
  Listen(true, false);
  ChangeAll();
  // Once the server has done what was asked with the sources given before,
  // their owner may free them. What the wait brought along is read now: the
  // socket would not tell of it again.
  XSync(display_, False);
  Arrived();
}

void ArrowWatch::Stop() {
  sources_.clear();
  answered_.clear();
  mapsAnswer_.stop();
  resting_ = false;
  Listen(false, false);
  // What arrived meanwhile asks for nothing more.
  XSync(display_, True);
}

// Everything the server sent, also what a reply brought along before. The
// notices are read together first: a window dragged sends one at the
// pointer's rate, and moves that piled up are answered by one look.
void ArrowWatch::Arrived() {
  do {
    bool mapped = false, moved = false;
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (sources_.isEmpty()) continue;
      if (event.type == fixesEvents_ + XFixesCursorNotify) {
        const auto& shown = reinterpret_cast<const XFixesCursorNotifyEvent&>(event);
        Answer(shown.cursor_serial, shown.cursor_name);
      } else if (event.type == MapNotify) {
        // A menu or tooltip shows the arrows its program made for its
        // top-level window, mapped before.
        if (!event.xmap.override_redirect) mapped = true;
      } else if (event.type == GenericEvent && event.xcookie.extension == inputOpcode_) {
        moved = true;
      }
      // A window created, moved, resized, unmapped or destroyed brings no
      // arrow: the arrows it can show were there before.
    }
    // A program maps its window once its arrow is made and named: even under
    // a still pointer, or before a warp (which moves no device), that arrow
    // must become the chosen pointer, within a moment.
    if (mapped) ChangeAllSoon();
    if (moved && resting_) Wake();
  } while (XPending(display_));
}

// Looks at the cursor shown, which changed untold while resting: its serial
// and name come in one round trip (XFixes 2). Only an arrow to change ends
// the rest, so that the change, once shown, is told.
void ArrowWatch::Wake() {
  XFixesCursorImage* shown = XFixesGetCursorImage(display_);
  if (!shown) return;
  const unsigned long serial = shown->cursor_serial, name = shown->atom;
  XFree(shown);
  if (!ToChange(serial, name)) return;
  resting_ = false;
  Listen(true, false);
  Answer(serial, name);
}

void ArrowWatch::Rest() {
  // Without XInput 2 no move would wake it: it keeps watching.
  if (inputOpcode_ < 0 || resting_) return;
  resting_ = true;
  Listen(false, true);
}

// The chosen pointer, or a cursor that is no arrow, or one answered, needs
// nothing.
const ArrowWatch::Named* ArrowWatch::ToChange(unsigned long serial, unsigned long name) const {
  const auto source =
      std::find_if(sources_.cbegin(), sources_.cend(), [name](const Named& s) { return s.atom == name; });
  return source == sources_.cend() || answered_.contains(serial) ? nullptr : &*source;
}

void ArrowWatch::Answer(unsigned long serial, unsigned long name) {
  const Named* source = ToChange(serial, name);
  if (!source) {
    Rest();
    return;
  }
  if (answered_.size() >= MaxAnswered) answered_.clear();
  answered_.insert(serial);
  XFixesChangeCursorByName(display_, source->cursor, source->name.constData());
  XFlush(display_);
}

void ArrowWatch::ChangeAll() {
  for (const Named& source : std::as_const(sources_))
    XFixesChangeCursorByName(display_, source.cursor, source.name.constData());
  XFlush(display_);
  sinceAll_.start();
}

void ArrowWatch::ChangeAllSoon() {
  // The change on its way answers these maps too: it is sent after them.
  if (mapsAnswer_.isActive()) return;
  const qint64 apart = sinceAll_.isValid() ? AllChangesApartMs - sinceAll_.elapsed() : 0;
  mapsAnswer_.start(static_cast<int>(std::max(MapsSettleMs, apart)));
}

// The root window's notices this watch listens for: the cursor shown, or the
// pointer's moves (raw, wherever it is). The changes of the top windows are
// listened for in either case, for their maps: a program maps its window
// once its arrow is made and named, so the map, even one that comes while
// the watch waits for the cursor shown, is when that arrow can be changed,
// before a pointer warped there (which moves no device) shows it.
void ArrowWatch::Listen(bool cursors, bool moves) {
  const Window root = DefaultRootWindow(display_);
  XFixesSelectCursorInput(display_, root, cursors ? XFixesDisplayCursorNotifyMask : 0);
  XSelectInput(display_, root, cursors || moves ? SubstructureNotifyMask : NoEventMask);
  if (inputOpcode_ >= 0) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (moves) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display_, root, &mask, 1);
  }
  XFlush(display_);
}

}  // namespace platform
