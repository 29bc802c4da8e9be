#pragma once
// A file in memory that a decoder reads the picture file from or writes the
// picture to: no pipe between the two, and the picture is taken where the
// decoder wrote it rather than copied out of a pipe.

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>

namespace platform {

class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("ladovir-picture", MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int Fd() const { return fd_; }

  bool WriteAll(const QByteArray& bytes) const {
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = pwrite(fd_, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), done);
      if (n <= 0) return false;
      done += n;
    }
    return true;
  }

 private:
  int fd_;
};

}  // namespace platform
