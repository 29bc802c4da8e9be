// The chosen pointer as the arrow of the whole desktop, on an X server of the
// test's own: the program runs as its own client (the real platform, Qt's
// real file dialog), a second client shows a window with the cursor theme's
// arrow, and the X server's own record of the pointer shown (XFixes' cursor
// image) tells what the user sees over either window. The theme is the
// test's own, a plain square, so that its arrow is told apart at a glance.

#include <signal.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QTest>
#include <memory>
#include <optional>

#include "OwnXServer.h"
#include "PointerFileBytes.h"
#include "ProbeProgram.h"
#include "TestFolders.h"

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/record.h>
#include <X11/extensions/xfixeswire.h>

namespace {

constexpr int ScreenWidth = 1600, ScreenHeight = 900;
// Where the pointer stands over the other client's window, and over the
// program's window (its background, away from the task panel and dialog).
const QPoint OverOtherClient(40, 40), OverProgram(ScreenWidth - 20, ScreenHeight - 20);
// Where the window of a program started after the choice comes up.
const QRect LaterWindow(600, 300, 200, 200);
const QColor ThemeColour(255, 0, 255);
const QColor FrameColours[] = {Qt::red, Qt::green, Qt::blue};

// What the X server shows as the pointer: the theme's arrow, one of the
// test's frames, or something else.
enum Shown { Theme = -2, Other = -1 };

int Recognise(const QImage& image) {
  if (image.isNull()) return Other;
  if (image.size() == QSize(16, 16) && image.pixelColor(8, 8) == ThemeColour) return Theme;
  if (image.size() != QSize(32, 32)) return Other;
  const QColor heart = image.pixelColor(3, 10);
  for (int i = 0; i < 3; ++i)
    if (heart == FrameColours[i]) return i;
  return Other;
}

// A cursor theme of the test's own: the arrow is a 16-pixel magenta square.
QString WriteTheme() {
  const QString icons = support::TestFolder() + QStringLiteral("/icons");
  QDir().mkpath(icons + QStringLiteral("/default/cursors"));
  XcursorImage* image = XcursorImageCreate(16, 16);
  image->xhot = 2;
  image->yhot = 3;
  for (int i = 0; i < 16 * 16; ++i) image->pixels[i] = ThemeColour.rgba();
  XcursorImages* images = XcursorImagesCreate(1);
  images->images[images->nimage++] = image;
  XcursorFilenameSaveImages(qPrintable(icons + QStringLiteral("/default/cursors/left_ptr")), images);
  XcursorImagesDestroy(images);
  return icons;
}

// The other program: a window (at the screen's top-left corner unless
// placed, or where a window manager puts it) with the theme's arrow, loaded
// through Xcursor as toolkits load it, or with no pointer of its own, as
// xclock shows the root's; and the eyes of the test on what the server shows.
class OtherClient {
 public:
  explicit OtherClient(const QString& display, const QRect& place = QRect(0, 0, 150, 150), bool ownArrow = true)
      : display_(XOpenDisplay(qPrintable(display))) {
    if (!display_) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), place.x(), place.y(),
                                  static_cast<unsigned>(place.width()), static_cast<unsigned>(place.height()), 0, 0,
                                  0xffffff);
    if (ownArrow) {
      arrow_ = XcursorLibraryLoadCursor(display_, "left_ptr");
      XDefineCursor(display_, window_, arrow_);
    }
    XMapRaised(display_, window_);
    XSync(display_, False);
    up_ = !ownArrow || arrow_;
  }
  ~OtherClient() {
    if (display_) XCloseDisplay(display_);
  }
  bool Up() const { return display_ && up_; }
  // The middle of the window on the screen once it shows there (a window
  // manager maps it in a frame of its own), or none within ten seconds.
  std::optional<QPoint> Middle() {
    QElapsedTimer clock;
    clock.start();
    XWindowAttributes attributes{};
    while (XGetWindowAttributes(display_, window_, &attributes) && attributes.map_state != IsViewable) {
      if (clock.elapsed() > 10000) return std::nullopt;
      QTest::qWait(20);
    }
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), attributes.width / 2, attributes.height / 2,
                          &x, &y, &child);
    return QPoint(x, y);
  }
  // Asks the window manager to minimise the windows of that process, as
  // the user does to see the desktop. A window of the list may be gone by
  // the time it is asked about.
  void Minimise(qint64 pid) {
    const auto quiet = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(display_);
    const QList<unsigned long> managed = Cardinals(root, "_NET_CLIENT_LIST");
    for (const unsigned long window : managed)
      if (Cardinals(window, "_NET_WM_PID") == QList<unsigned long>{static_cast<unsigned long>(pid)})
        XIconifyWindow(display_, window, DefaultScreen(display_));
    XSync(display_, False);
    XSetErrorHandler(quiet);
  }
  // A point of the bare desktop, where the pointer stands over the root
  // window itself, on a grid over the screen, once windows leave one within
  // ten seconds; none when they do not.
  std::optional<QPoint> BareDesktop() {
    const Window root = DefaultRootWindow(display_);
    QElapsedTimer clock;
    clock.start();
    do {
      for (int y = 25; y < ScreenHeight; y += 50)
        for (int x = 25; x < ScreenWidth; x += 50) {
          XWarpPointer(display_, 0, root, 0, 0, 0, 0, x, y);
          Window shownRoot = 0, child = 0;
          int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
          unsigned int buttons = 0;
          if (XQueryPointer(display_, root, &shownRoot, &child, &rootX, &rootY, &windowX, &windowY, &buttons) &&
              child == 0)
            return QPoint(x, y);
        }
      QTest::qWait(50);
    } while (clock.elapsed() < 10000);
    return std::nullopt;
  }
  // The size and name of the pointer seen last, for a failure's message.
  QString last;
  void Raise() {
    XRaiseWindow(display_, window_);
    XSync(display_, False);
  }
  // The pointer shown with the pointer at `at` of the screen.
  // Right after the pointer enters a window the server may still report a
  // blank placeholder (an animated cursor before its first step): what is
  // shown is what follows it.
  int ShownAt(QPoint at) {
    XWarpPointer(display_, 0, DefaultRootWindow(display_), 0, 0, 0, 0, at.x(), at.y());
    XSync(display_, False);
    QElapsedTimer clock;
    clock.start();
    int shown = ShownNow();
    while (shown == Other && clock.elapsed() < 500) {
      QTest::qWait(5);
      shown = ShownNow();
    }
    return shown;
  }
  // Read through a connection of its own: the window's owner may be told an
  // old image of a cursor it holds once the program that changed it is gone.
  int ShownNow() {
    ::Display* eyes = XOpenDisplay(DisplayString(display_));
    if (!eyes) return Other;
    const int shown = Read(eyes);
    XCloseDisplay(eyes);
    return shown;
  }
  int Read(::Display* eyes) {
    XFixesCursorImage* cursor = XFixesGetCursorImage(eyes);
    if (!cursor) return Other;
    last = QStringLiteral("%1x%2 %3")
               .arg(cursor->width)
               .arg(cursor->height)
               .arg(QString::fromLatin1(cursor->name ? cursor->name : ""));
    QImage image(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cursor->height; ++y)
      for (int x = 0; x < cursor->width; ++x)
        image.setPixel(x, y, static_cast<QRgb>(cursor->pixels[y * cursor->width + x]));
    XFree(cursor);
    return Recognise(image);
  }
  // The pointer shown at `at` once it is `expected`, or after a second.
  // While the X server takes the leaving program's resources away the
  // pointer may show a blank for a moment.
  int SettlesAt(QPoint at, int expected) {
    QElapsedTimer clock;
    clock.start();
    int shown = ShownAt(at);
    while (shown != expected && clock.elapsed() < 1000) {
      QTest::qWait(5);
      shown = ShownNow();
    }
    return shown;
  }
  // Whether one of the test's frames shows where the pointer stands within
  // two seconds.
  bool ShowsAFrameSoon() {
    QElapsedTimer clock;
    clock.start();
    do {
      if (ShownNow() >= 0) return true;
      QTest::qWait(10);
    } while (clock.elapsed() < 2000);
    return false;
  }
  // How long a round trip to the server takes, in milliseconds.
  qint64 RoundTrip() {
    QElapsedTimer clock;
    clock.start();
    XSync(display_, False);
    return clock.elapsed();
  }
  // How an animation steps where the pointer stands, sampled until `judged`
  // changes of frame could be judged or five seconds have passed. Each
  // sample is read between its request and its answer; a change between two
  // samples less than one step apart (`stepMs`: a step lasts that long, to
  // the server's millisecond, here with a margin of ten) is a single step and
  // must reach the next frame. A change across a
  // longer gap (the sampler waited for the processor) may hide steps and is
  // not judged, nor is one beside a blank.
  struct Stepping {
    QList<int> seen;  // each change once
    int judged = 0;
    QStringList wrong;  // the single steps that went elsewhere than on
  };
  Stepping StepsAt(QPoint at, int stepMs, int judged) {
    static const QList<int> next{1, 2, 0};  // the frame after frame i
    ShownAt(at);
    ::Display* eyes = XOpenDisplay(DisplayString(display_));
    Stepping stepping;
    if (!eyes) return stepping;
    QElapsedTimer clock;
    clock.start();
    int before = Other;
    qint64 beforeAsked = 0;
    while (stepping.judged < judged && clock.elapsed() < 5000) {
      const qint64 asked = clock.nsecsElapsed();
      const int now = Read(eyes);
      const qint64 answered = clock.nsecsElapsed();
      if (now != before && now != Other && before != Other) {
        if (answered - beforeAsked < qint64{stepMs - 10} * 1000000) {
          ++stepping.judged;
          if (now != next[before]) stepping.wrong.append(QStringLiteral("%1 -> %2").arg(before).arg(now));
        }
      }
      if (now != Other && (stepping.seen.isEmpty() || stepping.seen.last() != now)) stepping.seen.append(now);
      before = now;
      beforeAsked = asked;
      QTest::qWait(2);
    }
    XCloseDisplay(eyes);
    return stepping;
  }

 private:
  QList<unsigned long> Cardinals(Window window, const char* property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 1024, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32)
      for (unsigned long i = 0; i < count; ++i) values.append(reinterpret_cast<const unsigned long*>(data)[i]);
    if (data) XFree(data);
    return values;
  }

  ::Display* display_;
  Window window_ = 0;
  Cursor arrow_ = 0;
  bool up_ = false;
};

// The changes of cursors by name (XFixes) that the X server is asked for by
// any client, counted by a client of the test's own through the server's
// record of the requests it gets (the RECORD extension). Each such change
// makes the server walk every resource of every client.
class NameChanges {
 public:
  explicit NameChanges(const QString& display)
      : control_(XOpenDisplay(qPrintable(display))), data_(XOpenDisplay(qPrintable(display))) {
    int fixes = 0, events = 0, errors = 0, major = 0, minor = 0;
    if (!control_ || !data_ || !XQueryExtension(control_, "XFIXES", &fixes, &events, &errors) ||
        !XRecordQueryVersion(control_, &major, &minor))
      return;
    XRecordRange* range = XRecordAllocRange();
    if (!range) return;
    range->ext_requests.ext_major = {static_cast<unsigned char>(fixes), static_cast<unsigned char>(fixes)};
    range->ext_requests.ext_minor = {X_XFixesChangeCursorByName, X_XFixesChangeCursorByName};
    XRecordClientSpec clients = XRecordAllClients;
    context_ = XRecordCreateContext(control_, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(control_, False);
    up_ = context_ != 0 &&
          XRecordEnableContextAsync(data_, context_, &NameChanges::Recorded, reinterpret_cast<XPointer>(this));
    // The count begins when the server has begun to record, which it says
    // first: a busy server would otherwise do the requests that follow
    // before it records anything.
    XFlush(data_);
    QElapsedTimer waited;
    waited.start();
    while (up_ && !started_) {
      XSync(control_, False);
      XRecordProcessReplies(data_);
      if (started_) break;
      if (waited.elapsed() > 10000)
        up_ = false;
      else
        QTest::qSleep(5);
    }
  }
  ~NameChanges() {
    if (context_) {
      XRecordDisableContext(control_, context_);
      XRecordFreeContext(control_, context_);
      XSync(control_, False);
    }
    if (data_) XCloseDisplay(data_);
    if (control_) XCloseDisplay(control_);
  }
  bool Up() const { return up_; }
  // The changes asked for since the count began, up to what the server has
  // done when this is called: the server sends its record of a request
  // before it answers a later round trip.
  int Count() {
    XSync(control_, False);
    XRecordProcessReplies(data_);
    return count_;
  }

 private:
  static void Recorded(XPointer self, XRecordInterceptData* data) {
    auto* changes = reinterpret_cast<NameChanges*>(self);
    if (data->category == XRecordStartOfData) changes->started_ = true;
    if (data->category == XRecordFromClient) ++changes->count_;
    XRecordFreeData(data);
  }

  ::Display* control_;
  ::Display* data_;
  XRecordContext context_ = 0;
  bool up_ = false;
  bool started_ = false;
  int count_ = 0;
};

// Windows of other programs, made first and then mapped one after another:
// top-level windows, each of a program of its own with the theme's arrow
// (one started after the choice), or the menus and tooltips
// (override-redirect windows) of one program, each mapped and unmapped
// again, and then that program's top-level window. The last window is put
// in the place given.
class Maps {
 public:
  Maps(const QString& display, int count, bool menus, const QRect& last) {
    for (int i = 0; i < count; ++i) {
      if (i == 0 || !menus) {
        ::Display* x = XOpenDisplay(qPrintable(display));
        if (!x) return;
        connections_.append(x);
      }
      ::Display* x = connections_.last();
      const QRect place = i == count - 1 ? last : QRect(200 + 10 * i, 500, 60, 60);
      XSetWindowAttributes attributes{};
      attributes.override_redirect = menus && i != count - 1;
      attributes.cursor = XcursorLibraryLoadCursor(x, "left_ptr");
      const Window window =
          XCreateWindow(x, DefaultRootWindow(x), place.x(), place.y(), static_cast<unsigned>(place.width()),
                        static_cast<unsigned>(place.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                        CWOverrideRedirect | CWCursor, &attributes);
      windows_.append({x, window});
      XSync(x, False);
    }
  }
  ~Maps() {
    for (::Display* x : std::as_const(connections_)) XCloseDisplay(x);
  }
  bool Up(int count) const { return windows_.size() == count; }
  // Maps each window, a round trip each, one every few milliseconds; a menu
  // goes again before the next comes.
  void Map(bool menus) {
    for (const auto& [x, window] : std::as_const(windows_)) {
      XMapRaised(x, window);
      XSync(x, False);
      QTest::qWait(5);
      if (menus && window != windows_.last().second) {
        XUnmapWindow(x, window);
        XSync(x, False);
      }
    }
  }

 private:
  QList<::Display*> connections_;
  QList<std::pair<::Display*, Window>> windows_;
};

// The program, driven from outside through its probe, its first answer read.
class Program : public shelltest::ProbeProgram {
 public:
  Program(const QString& display, const QString& icons, const QString& ownFolder = {}, const QString& binary = {})
      : ProbeProgram({display, icons, ownFolder, binary}), ready(Answer()) {}
  QString ready;
};

// The window manager openbox, as a Debian desktop runs it, with the test's
// cursor theme and its settings and caches in the test's folder. It gives
// the root window its arrow for the pointer device (XInput 2), which shows
// over the bare desktop, its frames and every window without a pointer of
// its own.
support::XServerOptions WithWindowManager(support::XServerOptions options, const QString& icons) {
  const QString home = support::TestFolder() + QStringLiteral("/wm-home");
  QDir().mkpath(home);
  QProcessEnvironment env;
  env.insert(QStringLiteral("XCURSOR_PATH"), icons);
  env.insert(QStringLiteral("XCURSOR_THEME"), QStringLiteral("default"));
  env.insert(QStringLiteral("HOME"), home);
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    env.insert(QString::fromLatin1(folder), home);
  options.windowManager = {QStringLiteral("openbox"), QStringLiteral("--sm-disable")};
  options.windowManagerEnvironment = env;
  return options;
}

class DesktopPointer : public testing::Test {
 protected:
  // An X server with the options given; the other client watches it when
  // the server can tell what it shows.
  void Start(const QStringList& serverOptions = {}, bool watched = true, bool managed = false) {
    icons = WriteTheme();
    const support::XServerOptions options{.screen = QSize(ScreenWidth, ScreenHeight), .serverOptions = serverOptions};
    server = std::make_unique<support::OwnXServer>(managed ? WithWindowManager(options, icons) : options);
    ASSERT_FALSE(server->Display().isEmpty())
        << server->Error().toStdString() << " (Xvfb and openbox are installed by scripts/setup.sh)";
    qputenv("XCURSOR_PATH", icons.toLocal8Bit());
    qputenv("XCURSOR_THEME", "default");
    if (watched) {
      other = std::make_unique<OtherClient>(server->Display());
      ASSERT_TRUE(other->Up());
    }
    program = std::make_unique<Program>(server->Display(), icons);
    if (watched) other->Raise();
  }
  void TearDown() override {
    program.reset();
    other.reset();
    server.reset();
  }
  // Ends the choice by the program's `command` or by `signal`: the default
  // item leaves the program running, anything else ends it.
  void EndTheChoice(const QString& command, int signal) {
    if (signal)
      ::kill(static_cast<pid_t>(program->process.processId()), signal);
    else
      program->process.write((command + QLatin1Char('\n')).toLocal8Bit());
    if (command == QStringLiteral("default")) {
      EXPECT_EQ(program->Answer(), QStringLiteral("ok desktop"));
    } else {
      ASSERT_TRUE(program->EndsWithin(30000));
      program.reset();
    }
  }
  // What the user sees over the other client's window and over the program's.
  std::pair<int, int> Shown() { return {other->ShownAt(OverOtherClient), other->ShownAt(OverProgram)}; }
  static QString Still(int frame) {
    return support::WriteTestFile(QStringLiteral("still%1.cur").arg(frame),
                                  support::CursorFileBytes(support::ArrowPicture(FrameColours[frame]), {frame, frame}));
  }
  // Six jiffies (100 ms) a step, in the order 2, 0, 1.
  static constexpr int StepMs = 100;
  static QString Animated() {
    QList<QByteArray> frames;
    for (int i = 0; i < 3; ++i) frames.append(support::CursorFileBytes(support::ArrowPicture(FrameColours[i]), {i, i}));
    return support::WriteTestFile(QStringLiteral("steps.ani"),
                                  support::AnimatedCursorBytes({frames, {2, 0, 1}, {6, 6, 6}}));
  }
  // Whether the animation steps in its order at `at`, judged on several
  // single steps, and shows each of its frames.
  testing::AssertionResult StepsInOrderAt(QPoint at) {
    const OtherClient::Stepping stepping = other->StepsAt(at, StepMs, 6);
    const QString seen =
        QStringLiteral(" (seen: %1)").arg(QString::fromStdString(testing::PrintToString(stepping.seen)));
    if (!stepping.wrong.isEmpty())
      return testing::AssertionFailure() << "steps out of order: "
                                         << stepping.wrong.join(QStringLiteral(", ")).toStdString()
                                         << seen.toStdString();
    if (stepping.judged < 6)
      return testing::AssertionFailure() << "only " << stepping.judged << " steps seen one by one"
                                         << seen.toStdString();
    for (int frame = 0; frame < 3; ++frame)
      if (!stepping.seen.contains(frame))
        return testing::AssertionFailure() << "frame " << frame << " never shown" << seen.toStdString();
    return testing::AssertionSuccess();
  }

  std::unique_ptr<support::OwnXServer> server;
  QString icons;
  std::unique_ptr<OtherClient> other;
  std::unique_ptr<Program> program;
};

const std::pair<int, int> ThemeArrow{Theme, Theme};

TEST_F(DesktopPointer, AChosenPointerReplacesTheArrowOfEveryProgramUntilTheDefaultItem) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
  EXPECT_EQ(Shown(), ThemeArrow);

  // "default" with nothing chosen leaves the arrow as it is.
  EXPECT_EQ(program->Send(QStringLiteral("default")), QStringLiteral("ok desktop"));
  EXPECT_EQ(Shown(), ThemeArrow);

  // A still pointer, over both windows.
  EXPECT_EQ(program->Send(QStringLiteral("choose ") + Still(1)), QStringLiteral("ok desktop"));
  EXPECT_EQ(Shown(), std::make_pair(1, 1));

  // A second choice, then "default": the theme's arrow, not the first choice.
  EXPECT_EQ(program->Send(QStringLiteral("choose ") + Still(2)), QStringLiteral("ok desktop"));
  EXPECT_EQ(Shown(), std::make_pair(2, 2));
  EXPECT_EQ(program->Send(QStringLiteral("default")), QStringLiteral("ok desktop"));
  EXPECT_EQ(Shown(), ThemeArrow);

  // An animated pointer steps through its frames in its order over both.
  EXPECT_EQ(program->Send(QStringLiteral("choose ") + Animated()), QStringLiteral("ok desktop"));
  EXPECT_TRUE(StepsInOrderAt(OverOtherClient));
  EXPECT_TRUE(StepsInOrderAt(OverProgram));
  EXPECT_EQ(program->Send(QStringLiteral("default")), QStringLiteral("ok desktop"));
  EXPECT_EQ(Shown(), ThemeArrow);
}

// Every end the program sees puts the arrow back; after a kill that it cannot
// see, its next start does.
TEST_F(DesktopPointer, TheArrowComesBackAtEveryEndOfTheProgram) {
  const struct {
    const char* what;
    QString command;
    int signal;
  } cases[] = {
      {"the end of work", QStringLiteral("end"), 0},
      {"the close box", QStringLiteral("close"), 0},
      {"SIGTERM", {}, SIGTERM},
      {"SIGHUP", {}, SIGHUP},
      {"SIGINT", {}, SIGINT},
      {"SIGKILL, then the next start", {}, SIGKILL},
  };
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!program) program = std::make_unique<Program>(server->Display(), icons);
    ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
    other->Raise();
    EXPECT_EQ(Shown(), ThemeArrow) << other->last.toStdString();
    ASSERT_EQ(program->Send(QStringLiteral("choose ") + Animated()), QStringLiteral("ok desktop"));
    ASSERT_NE(Shown(), ThemeArrow);
    if (c.signal)
      ::kill(static_cast<pid_t>(program->process.processId()), c.signal);
    else
      program->process.write((c.command + QLatin1Char('\n')).toLocal8Bit());
    ASSERT_TRUE(program->EndsWithin(30000));
    if (c.signal == SIGKILL) {
      EXPECT_NE(other->ShownAt(OverOtherClient), Theme);  // nothing could put it back
      program = std::make_unique<Program>(server->Display(), icons);
      ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
      other->Raise();
    } else {
      program.reset();
    }
    EXPECT_EQ(other->SettlesAt(OverOtherClient, Theme), Theme) << other->last.toStdString();
  }
}

// A program started after the choice, whose window comes up with the theme's
// arrow loaded anew, shows the chosen pointer too, and the theme's arrow again
// after each end of the choice: whether its window comes up under the pointer
// or the pointer is put over it afterwards without a device's move (a warp,
// as remote desktops and automation tools move it), round after round.
TEST_F(DesktopPointer, AProgramStartedAfterTheChoiceShowsTheChosenPointerUntilItsEnd) {
  const QPoint besideLater(LaterWindow.right() + 100, LaterWindow.center().y());
  const struct {
    const char* what;
    bool animated;
    bool warped;
    QString command;
    int signal;
  } cases[] = {
      {"a still pointer, then the default item", false, false, QStringLiteral("default"), 0},
      {"an animated pointer, then the default item", true, false, QStringLiteral("default"), 0},
      {"a still pointer warped onto the window, then the default item", false, true, QStringLiteral("default"), 0},
      {"an animated pointer warped onto the window, then the end of work", true, true, QStringLiteral("end"), 0},
      {"the end of work", true, false, QStringLiteral("end"), 0},
      {"the close box", true, false, QStringLiteral("close"), 0},
      {"SIGTERM", true, false, {}, SIGTERM},
      {"SIGHUP", true, false, {}, SIGHUP},
      {"SIGINT", true, false, {}, SIGINT},
  };
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!program) program = std::make_unique<Program>(server->Display(), icons);
    ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
    ASSERT_EQ(program->Send(QStringLiteral("choose ") + (c.animated ? Animated() : Still(1))),
              QStringLiteral("ok desktop"));
    std::unique_ptr<OtherClient> started;
    for (int round = 0; round < (c.warped ? 5 : 1); ++round) {
      SCOPED_TRACE(testing::Message() << "round " << round + 1);
      started.reset();
      // The pointer rests over the program's window, where the chosen
      // pointer shows (and steps), before the other program starts: where
      // its window comes up, or beside it.
      const QPoint rest = c.warped ? besideLater : LaterWindow.center();
      ASSERT_GE(other->ShownAt(rest), 0) << other->last.toStdString();
      QTest::qWait(300);
      started = std::make_unique<OtherClient>(server->Display(), LaterWindow);
      ASSERT_TRUE(started->Up());
      if (c.warped) {
        QTest::qWait(300);
        started->ShownAt(LaterWindow.center());
      }
      EXPECT_TRUE(started->ShowsAFrameSoon()) << started->last.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(EndTheChoice(c.command, c.signal));
    EXPECT_EQ(started->SettlesAt(LaterWindow.center(), Theme), Theme) << started->last.toStdString();
  }
}

// Each change of the arrow's names costs the X server a walk of every
// resource of every client, so the maps of other programs' windows are
// answered sparingly: menus and tooltips not at all, windows mapped close
// together by one change of the names, not one each. The last window mapped,
// a program started after the choice, still shows the chosen pointer once
// the pointer is put over it without a device's move.
TEST_F(DesktopPointer, MapsOfOtherWindowsAskForFewChangesOfTheArrowsNames) {
  constexpr int Names = 5, Count = 20;
  const struct {
    const char* what;
    bool menus;
    int most;  // changes by name at most: rounds of all the names, and a
               // single change of the arrow shown
  } cases[] = {
      // The last window is an ordinary one: its map is answered.
      {"menus and tooltips mapped one after another, then their program's window", true, Names + 2},
      // Within a few tenths of a second: a round or two, three should the
      // machine be slow.
      {"windows of new programs mapped one after another", false, 3 * Names + 2},
  };
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
  ASSERT_EQ(program->Send(QStringLiteral("choose ") + Still(1)), QStringLiteral("ok desktop"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer rests over the program's window, away from the windows
    // mapped, showing the chosen pointer.
    ASSERT_EQ(other->SettlesAt(OverProgram, 1), 1) << other->last.toStdString();
    // The last window of the menus' program is an ordinary one.
    Maps maps(server->Display(), Count, c.menus, LaterWindow);
    ASSERT_TRUE(maps.Up(Count));
    QTest::qWait(2000);  // what the choice and the maps before asked is done
    NameChanges changes(server->Display());
    ASSERT_TRUE(changes.Up()) << "no RECORD extension";
    maps.Map(c.menus);
    other->ShownAt(LaterWindow.center());
    EXPECT_TRUE(other->ShowsAFrameSoon()) << "over the last window: " << other->last.toStdString();
    const int asked = changes.Count();
    EXPECT_GE(asked, 1) << "the count sees no change at all";
    EXPECT_LE(asked, c.most);
  }
}

// The mark on the root window that names the program whose pointer the
// desktop shows; empty when there is none.
QByteArray RootMark(const QString& display) {
  ::Display* x = XOpenDisplay(qPrintable(display));
  if (!x) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  QByteArray mark;
  if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_LADOVIR_ARROW_REPLACED", False), 0, 256, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data)
    mark = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
  if (data) XFree(data);
  XCloseDisplay(x);
  return mark;
}

void SetRootMark(const QString& display, const QByteArray& mark) {
  ::Display* x = XOpenDisplay(qPrintable(display));
  if (!x) return;
  XChangeProperty(x, DefaultRootWindow(x), XInternAtom(x, "_LADOVIR_ARROW_REPLACED", False), XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(mark.constData()),
                  static_cast<int>(mark.size()));
  XCloseDisplay(x);
}

// Under openbox the root window holds its arrow for the pointer device, where
// no change by name reaches: the chosen pointer shows over the bare desktop
// and over a program started afterwards that sets no pointer of its own (it
// shows the root's), and the theme's arrow comes back there at each end, at
// the next start after a kill.
TEST_F(DesktopPointer, UnderOpenboxTheBareDesktopAndWindowsWithoutAPointerShowTheChosenPointerUntilItsEnd) {
  const struct {
    const char* what;
    bool animated;
    QString command;
    int signal;
  } cases[] = {
      {"a still pointer, then the default item", false, QStringLiteral("default"), 0},
      {"an animated pointer, then the end of work", true, QStringLiteral("end"), 0},
      {"a still pointer, then SIGTERM", false, {}, SIGTERM},
      {"an animated pointer, then SIGKILL and the next start", true, {}, SIGKILL},
  };
  ASSERT_NO_FATAL_FAILURE(Start({}, true, true));
  // The program's window fills the screen: minimised, it leaves the desktop
  // bare, and the later window uncovered.
  const auto bareDesktop = [&] {
    if (program) other->Minimise(program->process.processId());
    return other->BareDesktop();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!program) program = std::make_unique<Program>(server->Display(), icons);
    ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
    std::optional<QPoint> bare = bareDesktop();
    ASSERT_TRUE(bare);
    EXPECT_EQ(other->SettlesAt(*bare, Theme), Theme) << "openbox's arrow: " << other->last.toStdString();
    ASSERT_EQ(program->Send(QStringLiteral("choose ") + (c.animated ? Animated() : Still(1))),
              QStringLiteral("ok desktop"));
    bare = bareDesktop();
    ASSERT_TRUE(bare);
    other->ShownAt(*bare);
    EXPECT_TRUE(other->ShowsAFrameSoon()) << "over the bare desktop: " << other->last.toStdString();

    auto started = std::make_unique<OtherClient>(server->Display(), LaterWindow, false);
    ASSERT_TRUE(started->Up());
    const std::optional<QPoint> middle = started->Middle();
    ASSERT_TRUE(middle);
    started->ShownAt(*middle);
    EXPECT_TRUE(started->ShowsAFrameSoon()) << "over the window: " << started->last.toStdString();

    ASSERT_NO_FATAL_FAILURE(EndTheChoice(c.command, c.signal));
    if (c.signal == SIGKILL) {
      EXPECT_NE(started->ShownAt(*middle), Theme);  // nothing could put it back
      program = std::make_unique<Program>(server->Display(), icons);
      ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
    }
    bare = bareDesktop();
    ASSERT_TRUE(bare);
    EXPECT_EQ(started->SettlesAt(*middle, Theme), Theme) << "over the window: " << started->last.toStdString();
    EXPECT_EQ(other->SettlesAt(*bare, Theme), Theme) << "over the bare desktop: " << other->last.toStdString();
  }
}

// Two copies on one desktop would each give the arrows their pointer, and
// the one that ended would take the other's with its own. A second copy,
// on a data folder and a runtime folder of its own, ends at its start
// without a window and without touching the desktop, however it was
// started and whatever process the mark names: the first runs on with its
// pointer and its mark, also for a program started afterwards, and once it
// ends a copy starts again.
TEST_F(DesktopPointer, ASecondCopyOnTheSameDesktopEndsAtItsStartAndTheFirstKeepsItsPointer) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
  ASSERT_EQ(program->Send(QStringLiteral("choose ") + Still(1)), QStringLiteral("ok desktop"));
  const QByteArray firstMark = RootMark(server->Display());
  ASSERT_TRUE(firstMark.endsWith(' ' + QByteArray::number(program->process.processId()))) << firstMark.constData();
  // A launcher's name for the program: the same program under another name.
  const QString link = support::TestFolder() + QStringLiteral("/reader-2");
  ASSERT_TRUE(QFile::link(QStringLiteral(LADOVIR_DESKTOP_POINTER_PROBE), link));
  // A live process that is no copy of the program: this test.
  const QByteArray markOfAnother =
      firstMark.left(firstMark.lastIndexOf(' ') + 1) + QByteArray::number(QCoreApplication::applicationPid());
  const struct {
    const char* what;
    QString binary;
    QByteArray mark;  // put on the root window before the second start
  } cases[] = {
      {"started as the first was", {}, {}},
      {"started through a link of another name", link, {}},
      {"with the mark naming a live process of another name", {}, markOfAnother},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.mark.isEmpty()) SetRootMark(server->Display(), c.mark);
    const QByteArray markBefore = RootMark(server->Display());
    Program second(server->Display(), icons, support::TestFolder() + QStringLiteral("/second%1").arg(++round),
                   c.binary);
    EXPECT_EQ(second.ready, QString()) << "the second copy came up";
    ASSERT_TRUE(second.EndsWithin(30000));
    EXPECT_EQ(second.process.exitCode(), 3) << "the probe's code of a copy refused at its start";
    EXPECT_EQ(Shown(), std::make_pair(1, 1)) << other->last.toStdString();
    EXPECT_EQ(RootMark(server->Display()), markBefore);
  }
  SetRootMark(server->Display(), firstMark);

  auto started = std::make_unique<OtherClient>(server->Display(), LaterWindow);
  ASSERT_TRUE(started->Up());
  started->ShownAt(LaterWindow.center());
  EXPECT_TRUE(started->ShowsAFrameSoon()) << started->last.toStdString();

  ::kill(static_cast<pid_t>(program->process.processId()), SIGTERM);
  ASSERT_TRUE(program->EndsWithin(30000));
  program.reset();
  EXPECT_EQ(started->SettlesAt(LaterWindow.center(), Theme), Theme) << started->last.toStdString();
  Program again(server->Display(), icons, support::TestFolder() + QStringLiteral("/second1"));
  EXPECT_EQ(again.ready, QStringLiteral("ready desktop"));
}

// A pointer of pictures far larger than a pointer can be is refused at once:
// the X server goes on answering while the program takes the file in, and
// the arrow stays.
TEST_F(DesktopPointer, AHugePointerIsRefusedWithoutHoldingUpTheDesktop) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(program->ready, QStringLiteral("ready desktop"));
  const QByteArray huge = support::PngCursorFileBytes(support::PlainPicture({4096, 4096}), {});
  const QString files[] = {
      support::WriteTestFile(QStringLiteral("huge.cur"), huge),
      support::WriteTestFile(QStringLiteral("huge.ani"), support::AnimatedCursorBytes({{huge, huge, huge}}))};
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    program->process.write((QStringLiteral("choose ") + file + QLatin1Char('\n')).toLocal8Bit());
    qint64 longest = 0;
    QElapsedTimer clock;
    clock.start();
    while (!program->process.canReadLine() && clock.elapsed() < 60000) {
      longest = std::max(longest, other->RoundTrip());
      program->process.waitForReadyRead(5);
    }
    EXPECT_EQ(program->Answer(), QStringLiteral("ok desktop"));
    // A generous bound: a held-up server takes seconds.
    EXPECT_LT(longest, 1000);
    EXPECT_EQ(Shown(), ThemeArrow);
  }
}

// Without XFixes the chosen pointer covers the program's own windows only,
// and the other program keeps its arrow.
TEST_F(DesktopPointer, WithoutXFixesTheProgramsOwnWindowsOnly) {
  ASSERT_NO_FATAL_FAILURE(Start({QStringLiteral("-extension"), QStringLiteral("XFIXES")}, false));
  ASSERT_EQ(program->ready, QStringLiteral("ready windows arrow"));
  EXPECT_EQ(program->Send(QStringLiteral("choose ") + Still(1)), QStringLiteral("ok windows picture"));
  EXPECT_EQ(program->Send(QStringLiteral("default")), QStringLiteral("ok windows arrow"));
  EXPECT_EQ(program->Send(QStringLiteral("choose ") + Animated()), QStringLiteral("ok windows picture"));
  program->process.write("end\n");
  EXPECT_TRUE(program->EndsWithin(30000));
}

}  // namespace
