#pragma once
// The ends of the process that come as signals (SIGTERM from a log-out or a
// kill, SIGHUP from a closed terminal, SIGINT from Ctrl+C): a setting of the
// desktop the program changed is put back before the process goes. The
// signal is seen in the event loop, the given step runs there, and then the
// process ends by that signal as it would have without us.

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

class EndSignals : public QObject {
 public:
  explicit EndSignals(std::function<void()> beforeTheEnd);
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // A wait of up to `time` outside the event loop (a start's wait for
  // another copy to end) that a signal ends as the event loop would: one
  // that arrives meanwhile, or came before and is not seen yet, ends the
  // process here. A plain sleep while no EndSignals watches.
  static void Wait(std::chrono::milliseconds time);

 private:
  void Arrived();

  std::function<void()> beforeTheEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
