// The real services of the platform make the system calls: no refusal.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

int Lock(const char* path) {
  const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) close(fd);
  if (fork() == 0) execl("/bin/true", "true", nullptr);
  return fd;
}

}  // namespace platform
