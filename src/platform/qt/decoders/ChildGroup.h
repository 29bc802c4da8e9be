#pragma once
// A program the program runs as a child, such as a metafile decoder, in a
// process group of its own that ends with the program, however the program
// ends: a keeper (a shell) leads the group and starts the child in it; the
// keeper is told when the thread that started it ends (and so when the
// program ends, even killed) and then stops the whole group, the child's own
// children included. Stopped early, or after the child ended on its own,
// the group goes whole too. The limits hold for the keeper and the child;
// neither holds any descriptor of the program but the child's input and
// output (ChildDescriptors.h).
//
// The thread that makes a ChildGroup must outlive it: the keeper is tied to
// that thread, and Stop() (or the destructor) waits for the group.
//
// The end of the program waits for no child: StopAll() stops every group
// under way at once, from any thread, and no group starts after it.

#include <sys/resource.h>
#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <chrono>

namespace platform {

struct ChildStart {
  QByteArray program;
  QList<QByteArray> arguments;
  // The child's standard input and output; its standard error goes nowhere.
  int input = -1;
  int output = -1;
  struct Limit {
    int resource;  // RLIMIT_...
    rlim_t soft;
    rlim_t hard;
  };
  QList<Limit> limits;
};

class ChildGroup {
 public:
  explicit ChildGroup(const ChildStart& start);
  ~ChildGroup();
  ChildGroup(const ChildGroup&) = delete;
  ChildGroup& operator=(const ChildGroup&) = delete;

  bool Started() const { return keeper_ > 0; }
  // The keeper's process number, -1 once it is stopped.
  pid_t Keeper() const { return keeper_; }
  // A descriptor that becomes readable when the keeper ends (its pidfd),
  // for an event loop to wait on; -1 without one.
  int EndNotice() const { return keeperFd_; }
  // Waits at most `wait` for the child to end; true once it has.
  bool Ended(std::chrono::milliseconds wait);
  // Stops whatever of the group still runs and waits for its keeper: true
  // when the child had ended on its own, with exit code 0.
  bool Stop();

  // Kills every group under way, whose owners then see their child ended
  // and reap it as always; groups made afterwards do not start.
  static void StopAll();

 private:
  pid_t keeper_ = -1;
  int keeperFd_ = -1;  // a pidfd of the keeper, to wait on; -1 without
  bool ended_ = false;
};

}  // namespace platform
