#pragma once
// A case whose steps need a real X desktop of their own (a bare server, or
// one with a window manager or a notification area): the steps run in a
// child process pointed at an X server the test starts.
//
//   TEST(Suite, Case) {
//     if (support::RanOnOwnDesktop(std::chrono::seconds{60})) return;
//     ...the steps and their checks, run in the child on that desktop...
//   }

#include <gtest/gtest.h>

#include <chrono>

#include "InChild.h"
#include "OwnXServer.h"

namespace support {

// In the test process: starts the desktop `options` asks, runs the current
// case in a child on it (killed after `limit`), and returns true; a desktop
// that does not come up fails the case. In the child: false.
inline bool RanOnOwnDesktop(std::chrono::milliseconds limit, const XServerOptions& options = {}) {
  if (IsChild()) return false;
  const OwnXServer desktop(options);
  if (desktop.Display().isEmpty()) {
    ADD_FAILURE() << "no X server of the test's own: " << desktop.Error().toStdString();
    return true;
  }
  const OnDisplay onDesktop(desktop.Display());
  return RanInChild(limit);
}

}  // namespace support
