#include "platform/qt/ChildGroup.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

namespace platform {

namespace {

// Everything the keeper and the child need, made before the fork: in the
// child of a program of many threads only calls that take no lock may run,
// so nothing is allocated there.
struct Prepared {
  pid_t program;
  std::vector<QByteArray> strings;
  std::vector<char*> arguments;
  int input;
  int output;
  int nowhere;
  std::vector<ChildStart::Limit> limits;
};

// The program's handlers of these would run in the keeper or in the child
// before its program starts: the end signals' handler writes into the
// program's own pipe.
constexpr int Defaulted[] = {SIGTERM, SIGHUP, SIGINT, SIGCHLD, SIGPIPE};

// The child, started by the keeper: it ends with the keeper (which ends
// only with the group or after the child), then becomes the program asked for.
[[noreturn]] void BecomeChild(const Prepared& p, pid_t keeper) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != keeper) _exit(127);
  if (dup2(p.input, STDIN_FILENO) < 0 || dup2(p.output, STDOUT_FILENO) < 0 || dup2(p.nowhere, STDERR_FILENO) < 0)
    _exit(127);
  for (const ChildStart::Limit& limit : p.limits) {
    const rlimit value{limit.soft, limit.hard};
    setrlimit(limit.resource, &value);
  }
  execv(p.arguments[0], p.arguments.data());
  _exit(127);
}

// The keeper: the leader of the group. Told (SIGTERM) when the thread that
// started it ends, it stops the whole group; when the child ends, it ends
// with the child's status, and the program stops what is left.
[[noreturn]] void Keep(const Prepared& p) {
  struct sigaction byDefault = {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (const int signal : Defaulted) sigaction(signal, &byDefault, nullptr);
  sigset_t waited;
  sigemptyset(&waited);
  sigaddset(&waited, SIGTERM);
  sigaddset(&waited, SIGCHLD);
  sigprocmask(SIG_SETMASK, &waited, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The program ended before the keeper could be told: nothing to keep.
  if (getppid() != p.program) _exit(127);
  setpgid(0, 0);
  const pid_t self = getpid();
  const pid_t child = vfork();
  if (child == 0) BecomeChild(p, self);
  if (child < 0) _exit(127);
  // The keeper holds none of the program's files: a pipe or a lock of the
  // program's stays with the program alone.
  close_range(0, ~0U, 0);
  for (;;) {
    siginfo_t info;
    const int signal = sigwaitinfo(&waited, &info);
    if (signal == SIGTERM) kill(0, SIGKILL);
    int status = 0;
    if (signal == SIGCHLD && waitpid(child, &status, WNOHANG) == child)
      _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
}

}  // namespace

ChildGroup::ChildGroup(const ChildStart& start) {
  Prepared p{getpid(), {}, {}, start.input, start.output, open("/dev/null", O_WRONLY | O_CLOEXEC), {}};
  if (p.nowhere < 0) return;
  p.strings.push_back(start.program);
  for (const QByteArray& argument : start.arguments) p.strings.push_back(argument);
  for (QByteArray& s : p.strings) p.arguments.push_back(s.data());
  p.arguments.push_back(nullptr);
  p.limits.assign(start.limits.begin(), start.limits.end());
  const pid_t keeper = fork();
  if (keeper == 0) Keep(p);
  close(p.nowhere);
  if (keeper < 0) return;
  keeper_ = keeper;
  // Also here, so that a stop that comes before the keeper made its group
  // finds it made.
  setpgid(keeper, keeper);
  keeperFd_ = static_cast<int>(syscall(SYS_pidfd_open, keeper, 0));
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

}  // namespace platform
