#include "platform/qt/decoders/ChildGroup.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/qt/ChildDescriptors.h"

namespace platform {

namespace {

// Everything the keeper needs, made before it starts: in the child of a
// program of many threads only calls that take no lock may run, so nothing
// is allocated there.
struct Prepared {
  pid_t program;
  std::vector<QByteArray> strings;
  std::vector<char*> arguments;
  int input;
  int output;
  int nowhere;
  std::vector<ChildStart::Limit> limits;
};

// The keeper, the leader of the group: a shell, so that it holds none of the
// program's memory (a forked copy kept for the whole run would make every
// page the program writes meanwhile a copy). Told (SIGTERM) when the thread
// that started it ends, it stops the whole group; else it starts the child,
// its standard input on descriptor 3 (a child started in the background
// gets none of its own), and ends with its status.
constexpr char KeeperScript[] = "trap 'kill -KILL 0' TERM; \"$@\" <&3 3<&- & wait $!";

// The keeper's start. Until its exec it runs in the program's own memory,
// the thread that started it halted (vfork: no copy of the program's pages
// is made, however large the program), with every signal held: none of the
// program's handlers may run here, where they would write into the
// program's memory. Each handled signal is put back to its default before
// the signals are let in.
[[noreturn]] void Keep(const Prepared& p) {
  struct sigaction byDefault = {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction now = {};
    if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN)
      sigaction(signal, &byDefault, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The program ended before the keeper could be told: nothing to keep.
  if (getppid() != p.program) _exit(127);
  setpgid(0, 0);
  // Out of the way first, so that no descriptor is put over one still to
  // be moved; these go with the exec.
  const int input = fcntl(p.input, F_DUPFD_CLOEXEC, 10), output = fcntl(p.output, F_DUPFD_CLOEXEC, 10),
            nowhere = fcntl(p.nowhere, F_DUPFD_CLOEXEC, 10);
  if (input < 0 || output < 0 || nowhere < 0) _exit(127);
  if (dup2(input, 3) < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(nowhere, STDERR_FILENO) < 0) _exit(127);
  const int nothing = open("/dev/null", O_RDONLY);
  if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0) _exit(127);
  if (nothing != STDIN_FILENO) close(nothing);
  // The keeper and its child hold these four and nothing more: whatever
  // else the program held at the vfork, another thread's pipe among them,
  // is closed here, in the keeper's own table of descriptors (vfork shares
  // the program's memory, not its descriptors).
  LeaveDescriptorsFrom(4, Leaving::Now);
  for (const ChildStart::Limit& limit : p.limits) {
    const rlimit value{limit.soft, limit.hard};
    setrlimit(limit.resource, &value);
  }
  execv("/bin/sh", p.arguments.data());
  _exit(127);
}

// The groups under way, so that the end of the program can stop them all
// wherever their owners wait. A keeper stays listed until just before it is
// reaped, so a number listed is never another process's. Made once and
// kept: a thread that decodes may still end its group while the program's
// statics go.
struct Running {
  std::mutex mutex;
  std::vector<pid_t> keepers;
  bool allStopped = false;
};

Running& Groups() {
  static Running* const groups = new Running;
  return *groups;
}

}  // namespace

ChildGroup::ChildGroup(const ChildStart& start) {
  Running& groups = Groups();
  const std::lock_guard lock(groups.mutex);
  if (groups.allStopped) return;
  Prepared p{getpid(), {}, {}, start.input, start.output, open("/dev/null", O_WRONLY | O_CLOEXEC), {}};
  if (p.nowhere < 0) return;
  for (const char* keeper : {"sh", "-c", KeeperScript, "sh"}) p.strings.emplace_back(keeper);
  p.strings.push_back(start.program);
  for (const QByteArray& argument : start.arguments) p.strings.push_back(argument);
  for (QByteArray& s : p.strings) p.arguments.push_back(s.data());
  p.arguments.push_back(nullptr);
  p.limits.assign(start.limits.begin(), start.limits.end());
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t keeper = vfork();
  if (keeper == 0) Keep(p);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(p.nowhere);
  if (keeper < 0) return;
  keeper_ = keeper;
  // Also here, so that a stop that comes before the keeper made its group
  // finds it made.
  setpgid(keeper, keeper);
  keeperFd_ = static_cast<int>(syscall(SYS_pidfd_open, keeper, 0));
  groups.keepers.push_back(keeper);
}

ChildGroup::~ChildGroup() { Stop(); }

bool ChildGroup::Ended(std::chrono::milliseconds wait) {
  if (ended_ || keeper_ <= 0) return true;
  const int ms = static_cast<int>(std::max<qint64>(wait.count(), 0));
  if (ms > 0 && keeperFd_ >= 0) {
    pollfd ready{keeperFd_, POLLIN, 0};
    poll(&ready, 1, ms);
  } else if (ms > 0) {
    // Without a pidfd (an old kernel): a look every few milliseconds.
    const timespec step{0, std::min(ms, 5) * 1000000L};
    nanosleep(&step, nullptr);
  }
  // Looked at, not reaped: the group's number stays the keeper's until the
  // group is stopped.
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(keeper_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == keeper_)
    ended_ = true;
  return ended_;
}

bool ChildGroup::Stop() {
  if (keeper_ <= 0) return false;
  {
    Running& groups = Groups();
    const std::lock_guard lock(groups.mutex);
    std::erase(groups.keepers, keeper_);
  }
  kill(-keeper_, SIGKILL);
  int status = 0;
  pid_t reaped;
  do reaped = waitpid(keeper_, &status, 0);
  while (reaped < 0 && errno == EINTR);
  if (keeperFd_ >= 0) close(keeperFd_);
  keeper_ = -1;
  keeperFd_ = -1;
  return ended_ && reaped > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ChildGroup::StopAll() {
  Running& groups = Groups();
  const std::lock_guard lock(groups.mutex);
  groups.allStopped = true;
  // Their owners, waiting on the keepers, see them end now and reap them.
  for (const pid_t keeper : groups.keepers) kill(-keeper, SIGKILL);
}

}  // namespace platform
