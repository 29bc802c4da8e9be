// The window's close box as a window manager sends it, while metafiles are
// being decoded: the run ends at once and is never lost, and a copy started
// right after the close never runs beside the closing one but does come up
// once it is gone. The program is the probe (probe/DesktopPointerProbe.cpp),
// copied with a stand-in decoder of WMF beside it that never answers.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <memory>

#include "MetafileFiles.h"
#include "OwnXServer.h"
#include "ProbeProgram.h"
#include "ProcessStat.h"
#include "RowName.h"
#include "TestFolders.h"
#include "platform/qt/decoders/DecoderProcess.h"

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

namespace mf = support::metafiles;

// The decoder's time in milliseconds: an end that waits for it is too late.
qint64 DecoderTime() { return platform::DecoderLimits{}.time.count(); }

// The window manager's close of the window of process `pid` it manages.
bool SendCloseBox(const QString& display, qint64 pid) {
  ::Display* x = XOpenDisplay(qPrintable(display));
  if (!x) return false;
  const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", False);
  const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(x, "WM_DELETE_WINDOW", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  bool sent = false;
  XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count);
  for (unsigned int i = 0; i < count && !sent; ++i) {
    XWindowAttributes attributes{};
    // A window manager puts a close box on a window it manages: a shown
    // one that takes no pop-up's way past it.
    if (!XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable ||
        attributes.override_redirect)
      continue;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) !=
            Success ||
        !data)
      continue;
    const bool its = items == 1 && static_cast<qint64>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    if (!its) continue;
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = children[i];
    close.xclient.message_type = protocols;
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(deleteWindow);
    close.xclient.data.l[1] = CurrentTime;
    sent = XSendEvent(x, children[i], False, NoEventMask, &close) != 0;
  }
  if (children) XFree(children);
  XSync(x, False);
  XCloseDisplay(x);
  return sent;
}

class CloseBox : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server.Display().isEmpty()) << server.Error().toStdString();
    program = CopyWithTheStandIn();
    ASSERT_FALSE(program.isEmpty()) << "the copy of the program or its decoder could not be made";
  }

  // The probe copied into the test's folder and the stand-in decoder beside
  // it: it tells that it runs by a line in `decodes`, then never answers.
  QString CopyWithTheStandIn() {
    const QString folder = support::TestFolder() + QStringLiteral("/program");
    const QString copy = folder + QStringLiteral("/reader");
    QFile standIn(folder + QStringLiteral("/ladovir-wmf-decoder"));
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(LADOVIR_DESKTOP_POINTER_PROBE), copy) ||
        !standIn.open(QIODevice::WriteOnly))
      return {};
    standIn.write("#!/bin/sh\ncat >/dev/null\necho $$ >> '" + Decodes().toUtf8() + "'\nexec sleep 600\n");
    standIn.close();
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!standIn.setPermissions(executable) || !QFile::setPermissions(copy, executable)) return {};
    return copy;
  }
  static QString Decodes() { return support::TestFolder() + QStringLiteral("/decodes"); }
  // The stand-in decoders started so far, by their process numbers.
  static QList<qint64> DecodersStarted() {
    QFile file(Decodes());
    QList<qint64> pids;
    if (file.open(QIODevice::ReadOnly))
      for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) pids.append(line.trimmed().toLongLong());
    return pids;
  }
  static int DecodesStarted() { return static_cast<int>(DecodersStarted().size()); }
  // Whether more than `before` decodes have started within a minute, while
  // the program runs.
  static bool ADecodeStartsAfter(int before, shelltest::ProbeProgram& copy) {
    QElapsedTimer clock;
    clock.start();
    while (DecodesStarted() <= before) {
      if (copy.process.state() == QProcess::NotRunning || clock.elapsed() > 60000) return false;
      QTest::qWait(10);
    }
    return true;
  }

  std::unique_ptr<shelltest::ProbeProgram> Started() {
    auto copy = std::make_unique<shelltest::ProbeProgram>(shelltest::ProbeStart{server.Display(), {}, {}, program});
    const QString ready = copy->Answer();
    EXPECT_TRUE(ready.startsWith(QStringLiteral("ready"))) << ready.toStdString();
    return copy;
  }

  struct AfterTheClose {
    qint64 decodesStopped = -1;  // milliseconds until no decoder ran
    bool ended = false;          // the program ended within a minute
  };
  // What the close box did: how soon every decode under way stopped (an end
  // that waited for a decode stops it only when the decode's time runs out),
  // and whether the program ended. The process's own last steps are not
  // timed: a sanitizer's check at the exit may take seconds on a busy machine.
  // Only the decoders started after the first `before` are this copy's.
  AfterTheClose CloseBoxDuringDecodes(shelltest::ProbeProgram& copy, int before) {
    AfterTheClose after;
    QElapsedTimer clock;
    clock.start();
    if (!SendCloseBox(server.Display(), copy.process.processId())) {
      ADD_FAILURE() << "no window of the program to close";
      return after;
    }
    const auto decoding = [before] {
      const QList<qint64> pids = DecodersStarted().mid(before);
      return std::any_of(pids.cbegin(), pids.cend(), [](qint64 pid) { return support::StatOf(pid).Runs(); });
    };
    while (decoding() && clock.elapsed() < 60000) QTest::qWait(5);
    if (!decoding()) after.decodesStopped = clock.elapsed();
    after.ended = copy.EndsWithin(60000);
    return after;
  }

  support::OwnXServer server;
  QString program;
};

// The background chosen as a metafile, and a slide show of metafiles after
// one photograph, closed at different moments of their decodes: each close
// stops the decodes long before one could have run out of its time, and
// ends the program.
TEST_F(CloseBox, EndsTheRunDuringDecodesAndIsNeverLost) {
  const QString slides = support::TestFolder() + QStringLiteral("/slides/");
  QDir().mkpath(slides);
  QImage photo(64, 48, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  ASSERT_TRUE(photo.save(slides + QStringLiteral("a.jpg"), "JPEG"));
  for (char name = 'b'; name <= 'i'; ++name)
    mf::Saved(QStringLiteral("slides/%1.wmf").arg(QLatin1Char(name)), mf::PlaceableWmf());
  const QString background = mf::Saved(QStringLiteral("never.wmf"), mf::PlaceableWmf());

  const struct {
    const char* what;
    QString command;
    int rounds;
  } cases[] = {
      {"the background", QStringLiteral("background ") + background, 4},
      {"a slide show", QStringLiteral("slides ") + slides + QStringLiteral("a.jpg"), 8},
  };
  for (const auto& c : cases) {
    for (int round = 0; round < c.rounds; ++round) {
      SCOPED_TRACE(testing::Message() << c.what << ", round " << round + 1);
      std::unique_ptr<shelltest::ProbeProgram> copy = Started();
      const int before = DecodesStarted();
      copy->Tell(c.command);
      ASSERT_TRUE(ADecodeStartsAfter(before, *copy)) << "no decode started";
      // Into the decode at once, or later, when later slides may be
      // decoded, or between two decodes.
      QTest::qWait(round * 700);
      const AfterTheClose after = CloseBoxDuringDecodes(*copy, before);
      ASSERT_TRUE(after.ended) << "the close box did not end the program";
      ASSERT_GE(after.decodesStopped, 0) << "a decoder outlived the program";
      EXPECT_LT(after.decodesStopped, DecoderTime() / 2) << "the end waited for a decode";
    }
  }
}

// A copy started as soon as the closed copy's window has gone, on the same
// data folder and desktop, waits until the closed copy's process is gone,
// and then comes up.
TEST_F(CloseBox, ACopyStartedRightAfterComesUpOnlyOnceTheClosedOneIsGone) {
  const QString background = mf::Saved(QStringLiteral("never.wmf"), mf::PlaceableWmf());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round + 1);
    std::unique_ptr<shelltest::ProbeProgram> first = Started();
    const qint64 firstPid = first->process.processId();
    const int before = DecodesStarted();
    first->Tell(QStringLiteral("background ") + background);
    ASSERT_TRUE(ADecodeStartsAfter(before, *first)) << "no decode started";
    ASSERT_TRUE(SendCloseBox(server.Display(), firstPid));
    shelltest::ProbeProgram next({server.Display(), {}, {}, program});
    const QString said = next.Answer();
    // Looked at once the next copy has said it is up.
    const bool firstRuns = support::StatOf(firstPid).Runs();
    ASSERT_TRUE(said.startsWith(QStringLiteral("ready"))) << "the next copy did not come up: " << said.toStdString();
    EXPECT_FALSE(firstRuns) << "the next copy came up while the closed one still ran";
    EXPECT_TRUE(first->EndsWithin(60000));
    next.Tell(QStringLiteral("end"));
    EXPECT_TRUE(next.EndsWithin(60000));
  }
}

}  // namespace
