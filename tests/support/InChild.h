#pragma once
// Steps that could wait for good run in a child process: this test
// executable started again on the current case alone, killed when it does
// not end in time. A step that hangs then fails its case instead of
// blocking the whole run.
//
//   TEST_P(Suite, Case) {
//     if (support::RanInChild(std::chrono::seconds{30})) return;
//     ...the steps and their checks, run in the child...
//   }

#include <chrono>

namespace support {

// In the test process: runs the current case in a child, waits for it at most
// `limit`, fails the case when the child does not end in time (it is killed)
// or when one of its checks failed, and returns true. In the child: returns
// false, and the caller runs the steps.
bool RanInChild(std::chrono::milliseconds limit);
// True in the child that RanInChild started.
bool IsChild();

}  // namespace support
