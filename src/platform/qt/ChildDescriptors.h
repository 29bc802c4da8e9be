#pragma once
// A child the program starts holds its standard streams and its own channel,
// nothing else, whoever opened the rest and whenever: another thread may
// make a pipe without close-on-exec at the moment a child starts (libdbus
// does, reading what the bus it starts on demand answers until the pipe's
// end), and a child that holds its write end keeps that reader waiting for
// ever. Run in the child between its start and its exec, where only calls
// that take no lock and allocate nothing may run.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace platform {

enum class Leaving {
  Now,     // closed at once
  AtExec,  // marked to close at the exec: a descriptor the start itself
           // still needs (Qt's, to say that the exec failed) stays until then
};

// Every descriptor from `first` up goes. close_range does it in one call;
// without it (a kernel before 5.9, or before 5.11 for the mark) each number
// is closed or marked up to the bound of open files.
inline void LeaveDescriptorsFrom(int first, Leaving how) {
  if (close_range(static_cast<unsigned>(first), ~0U, how == Leaving::AtExec ? CLOSE_RANGE_CLOEXEC : 0) == 0) return;
  rlimit open{};
  const rlim_t end = getrlimit(RLIMIT_NOFILE, &open) == 0 && open.rlim_cur != RLIM_INFINITY
                         ? std::min<rlim_t>(open.rlim_cur, INT_MAX)
                         : rlim_t{1} << 20;
  for (int fd = first; static_cast<rlim_t>(fd) < end; ++fd)
    if (how == Leaving::AtExec)
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    else
      close(fd);
}

}  // namespace platform
