#include "platform/qt/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "platform/qt/decoders/ChildGroup.h"

namespace platform {
namespace {

constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};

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
}

EndSignals::~EndSignals() {
  if (notifier_) Catch(SIG_DFL);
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
