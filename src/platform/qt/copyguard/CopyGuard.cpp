#include "platform/qt/copyguard/CopyGuard.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/qt/EndSignals.h"

namespace platform {

CopyGuard::CopyGuard(const DataPlace& place, std::function<void()> first, std::chrono::milliseconds patience)
    : held_(std::make_unique<Held>(place)), first_(std::move(first)), patience_(patience) {}

CopyGuard::~CopyGuard() {
  if (!held_->taken) return;
  // Kept from here to the process's end: the program never releases it.
  static auto* const kept = new std::vector<std::unique_ptr<Held>>();
  kept->push_back(std::move(held_));
}

bool CopyGuard::Acquire(const QString& name) {
  if (held_->taken) return true;
  const QDeadlineTimer deadline(patience_);
  const char* refusal = nullptr;
  while ((refusal = TakeBoth(name)) != nullptr) {
    if (deadline.hasExpired()) {
      std::fprintf(stderr, "ladovir: not started: %s\n", refusal);
      return false;
    }
    // A signal to end meanwhile ends the start at once, as it ends a
    // running copy.
    EndSignals::Wait(std::chrono::milliseconds(std::min<qint64>(100, deadline.remainingTime())));
  }
  // So does one that came while both were taken: the run never starts.
  EndSignals::Wait(std::chrono::milliseconds(0));
  held_->taken = true;
  // Any change of the desktop a copy left now is a gone run's.
  if (first_ && held_->display.Holds()) first_();
  return true;
}

const char* CopyGuard::TakeBoth(const QString& name) {
  switch (held_->display.Take(name)) {
    case DisplayClaim::Outcome::Taken: break;
    case DisplayClaim::Outcome::Held: return "another copy of the program runs on this display";
    case DisplayClaim::Outcome::NoConnection:
      return "the X display takes no more clients, and without a connection of its own the program cannot tell "
             "whether another copy runs there";
  }
  if (held_->dataFolder.Acquire(name)) return nullptr;
  held_->display.Release();
  return "another copy of the program runs on this data folder";
}

void CopyGuard::Release() {
  held_->dataFolder.Release();
  held_->display.Release();
  held_->taken = false;
}

}  // namespace platform
