#pragma once
// Calls a program handler from a Qt signal of a platform service. The handler
// is copied first (it may rewire itself), and no exception unwinds through
// Qt: it is reported on stderr and the program goes on.

#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

template <class Handler, class... Args>
void CallHandler(const char* event, const Handler& handler, Args&&... args) {
  if (!handler) return;
  Handler copy = handler;
  try {
    copy(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ladovir: error in %s: %s\n", event, e.what());
  } catch (...) {
    std::fprintf(stderr, "ladovir: error in %s: unknown error\n", event);
  }
}

}  // namespace platform
