#include "platform/qt/EndSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <csignal>

#include "platform/qt/decoders/ChildGroup.h"

namespace platform {
namespace {

constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};
// The one that takes the signals now, if any.
EndSignals* watching = nullptr;

// Only what is safe in a signal handler: the signal's number into a pipe
// that the event loop watches.
void Handler(int signal) {
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
}

void Catch(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : Caught) sigaction(signal, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> beforeTheEnd) : beforeTheEnd_(std::move(beforeTheEnd)) {
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Arrived(); });
  Catch(Handler);
  watching = this;
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  Catch(SIG_DFL);
  if (watching == this) watching = nullptr;
}

void EndSignals::Wait(std::chrono::milliseconds time) {
  if (!watching) {
    if (time.count() > 0) QThread::msleep(static_cast<unsigned long>(time.count()));
    return;
  }
  const QDeadlineTimer deadline(time);
  for (;;) {
    pollfd arrived{pipeEnds[0], POLLIN, 0};
    const int ready = poll(&arrived, 1, static_cast<int>(deadline.remainingTime()));
    // A signal that breaks the poll off has put its number in the pipe by
    // then: the next look finds it.
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0) watching->Arrived();
    return;
  }
}

void EndSignals::Arrived() {
  unsigned char number = 0;
  if (read(pipeEnds[0], &number, 1) != 1) return;
  // The children go with the process at once, not when their keepers learn
  // that it went.
  ChildGroup::StopAll();
  if (beforeTheEnd_) beforeTheEnd_();
  Catch(SIG_DFL);
  std::raise(number);
}

}  // namespace platform
