#pragma once
// What a reading apart leaves running among the test's children. The
// picture decoder kept ready between pictures (ReadyDecoder.h) is a child
// that stays, waiting idle for its picture; any other child that runs, and
// the ready one once it runs, is left over.

#include <unistd.h>

#include <QElapsedTimer>
#include <QList>
#include <QThread>
#include <chrono>

#include "ProcessStat.h"
#include "platform/qt/decoders/ReadyDecoder.h"

namespace support {

// Whether the group under `keeper` waits idle: the keeper and its decoder
// asleep, seen so within a few seconds however busy the machine (a process
// that spins is never seen asleep).
inline bool WaitsIdle(qint64 keeper) {
  QElapsedTimer clock;
  clock.start();
  do {
    const QList<qint64> below = RunningChildren(keeper);
    bool asleep = StatOf(keeper).state == 'S' && below.size() == 1;
    for (const qint64 child : below) asleep = asleep && StatOf(child).state == 'S';
    if (asleep) return true;
    QThread::msleep(10);
  } while (clock.elapsed() < 5000);
  return false;
}

// The children of this test that still run, but for the decoder kept ready
// while it waits idle; one being started is waited for first.
inline QList<qint64> ChildrenLeftRunning() {
  const qint64 ready = platform::ReadyDecoderKeeper(std::chrono::seconds(20));
  QList<qint64> children = RunningChildren(getpid());
  if (ready > 0 && WaitsIdle(ready)) children.removeAll(ready);
  return children;
}

}  // namespace support
