#include "platform/qt/decoders/ReadyDecoder.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/qt/decoders/HandOver.h"
#include "platform/qt/decoders/MemoryFile.h"

namespace platform {

namespace {

// How long a decoder may take to become ready before it is given up; a
// start is a fraction of a second, but a busy machine stretches it.
constexpr std::chrono::seconds LongestStart{20};

struct Ready {
  std::unique_ptr<ChildGroup> group;
  int socket = -1;  // the program's end of the decoder's socket
};

void Discard(Ready& ready) {
  ready.group.reset();  // stops its group
  if (ready.socket >= 0) close(ready.socket);
  ready.socket = -1;
}

// The decoder kept ready, and the thread that starts it: a thread of its
// own that lasts as long as the program, since a keeper is tied to the
// thread that started it. Made once and kept, as the groups' list is: the
// program's statics may go while a reading still takes a decoder.
struct Keeping {
  std::mutex mutex;
  std::condition_variable changed;
  QString program;
  DecoderLimits longest;
  bool wanted = false;    // a start asked for
  bool starting = false;  // a start under way
  bool threadMade = false;
  std::optional<Ready> ready;
};

Keeping& Kept() {
  static Keeping* const kept = new Keeping;
  return *kept;
}

// A decoder started and waited for until it says it is ready; none when it
// does not start, or ends or stays silent instead.
std::optional<Ready> Start(const QString& program, const DecoderLimits& longest) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
  Ready ready;
  ready.socket = ends[0];
  // Its time as long as the largest picture's and a start's: it bounds it
  // to its picture's when the picture comes.
  DecoderLimits bounds = longest;
  bounds.processor = longest.processor + std::chrono::duration_cast<std::chrono::milliseconds>(LongestStart);
  ready.group = std::make_unique<ChildGroup>(
      ChildStart{QFile::encodeName(program), {QByteArrayLiteral("ready")}, ends[1], ends[1], DecoderBounds(bounds)});
  close(ends[1]);
  char said = 0;
  pollfd answer{ready.socket, POLLIN, 0};
  const bool up = ready.group->Started() &&
                  poll(&answer, 1, static_cast<int>(std::chrono::milliseconds(LongestStart).count())) == 1 &&
                  read(ready.socket, &said, 1) == 1 && said == 'r';
  if (!up) {
    Discard(ready);
    return std::nullopt;
  }
  return ready;
}

[[noreturn]] void StartWhenAsked() {
  Keeping& kept = Kept();
  std::unique_lock lock(kept.mutex);
  for (;;) {
    kept.changed.wait(lock, [&] { return kept.wanted; });
    kept.wanted = false;
    if (kept.ready) continue;
    kept.starting = true;
    const QString program = kept.program;
    const DecoderLimits longest = kept.longest;
    lock.unlock();
    std::optional<Ready> started = Start(program, longest);
    lock.lock();
    kept.ready = std::move(started);
    kept.starting = false;
    kept.changed.notify_all();
  }
}

std::optional<Ready> TakeReady() {
  Keeping& kept = Kept();
  const std::lock_guard lock(kept.mutex);
  std::optional<Ready> taken = std::move(kept.ready);
  kept.ready.reset();
  return taken;
}

// Hands the picture over: false when the decoder is gone already.
bool Hand(const Ready& ready, int input, int output, const DecoderLimits& limits) {
  decoders::HandOver hand;
  hand.asked = {limits.output - DecoderLimits::Header, ProcessorSeconds(limits.processor)};
  cmsghdr* passed = CMSG_FIRSTHDR(&hand.message);
  passed->cmsg_level = SOL_SOCKET;
  passed->cmsg_type = SCM_RIGHTS;
  passed->cmsg_len = CMSG_LEN(decoders::HandOver::Files * sizeof(int));
  const int files[decoders::HandOver::Files] = {input, output};
  std::memcpy(CMSG_DATA(passed), files, sizeof files);
  ssize_t sent;
  do sent = sendmsg(ready.socket, &hand.message, MSG_NOSIGNAL);
  while (sent < 0 && errno == EINTR);
  return sent == ssize_t(sizeof hand.asked);
}

}  // namespace

void KeepDecoderReady(const QString& program, const DecoderLimits& longest) {
  Keeping& kept = Kept();
  const std::lock_guard lock(kept.mutex);
  if (kept.ready || kept.starting) return;
  kept.program = program;
  kept.longest = longest;
  kept.wanted = true;
  if (!kept.threadMade) {
    std::thread(StartWhenAsked).detach();
    kept.threadMade = true;
  }
  kept.changed.notify_all();
}

std::optional<QImage> ReadWithReadyDecoder(int input, const DecoderLimits& limits) {
  std::optional<Ready> ready = TakeReady();
  if (!ready) return std::nullopt;
  const MemoryFile output;
  if (input < 0 || output.Fd() < 0 || !Hand(*ready, input, output.Fd(), limits)) {
    Discard(*ready);
    return std::nullopt;
  }
  QImage image = AwaitPicture(*ready->group, output.Fd(), {}, limits);
  // Whether it took the picture before it ended: one that ended before
  // read nothing of it.
  char said = 0;
  const bool taken = recv(ready->socket, &said, 1, MSG_DONTWAIT) == 1 && said == 't';
  Discard(*ready);
  if (!taken) return std::nullopt;
  return image;
}

qint64 ReadyDecoderKeeper(std::chrono::milliseconds wait) {
  Keeping& kept = Kept();
  std::unique_lock lock(kept.mutex);
  kept.changed.wait_for(lock, wait, [&] { return !kept.starting && !kept.wanted; });
  return kept.ready && kept.ready->group ? kept.ready->group->Keeper() : -1;
}

}  // namespace platform
