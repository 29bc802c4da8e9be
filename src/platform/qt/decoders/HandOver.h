#pragma once
// The message that hands a decoder kept ready its picture, as the program
// sends it (ReadyDecoder.cpp) and the decoder receives it
// (picture/PictureDecoder.cpp): what is asked of the decoder, and beside it
// the descriptors of the picture file and of the output. Plain C++, no Qt.

#include <sys/socket.h>

#include <cstdint>

namespace platform::decoders {

struct Asked {
  // Of the pixels the decoder may write.
  std::int64_t bytes;
  // Of the processor's time the picture may take, from the moment it is
  // taken.
  std::int64_t seconds;
};

// One message of `asked` and two descriptors; made in place, since the
// message points into itself.
struct HandOver {
  static constexpr int Files = 2;

  Asked asked{};
  iovec data{&asked, sizeof asked};
  alignas(cmsghdr) char control[CMSG_SPACE(Files * sizeof(int))] = {};
  msghdr message{};

  HandOver() {
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  HandOver(const HandOver&) = delete;
  HandOver& operator=(const HandOver&) = delete;
};

}  // namespace platform::decoders
