#include "platform/qt/copyguard/CopyGuard.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <vector>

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
  while (!TakeBoth(name)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(100, deadline.remainingTime())));
  }
  held_->taken = true;
  // Any change of the desktop a copy left now is a gone run's.
  if (first_ && held_->display.Holds()) first_();
  return true;
}

bool CopyGuard::TakeBoth(const QString& name) {
  if (!held_->display.Take(name)) return false;
  if (held_->dataFolder.Acquire(name)) return true;
  held_->display.Release();
  return false;
}

void CopyGuard::Release() {
  held_->dataFolder.Release();
  held_->display.Release();
  held_->taken = false;
}

}  // namespace platform
