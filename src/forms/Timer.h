#pragma once
// A timer control: Enabled, Interval in milliseconds, and the Tick event.
// Ticks come from the event loop, also inside DoEvents; a periodic timer keeps
// its rhythm (the next tick is due one interval after the last one was due,
// not after its handler ended, nor after the late tick came: a tick that came
// late is followed at once by the ones due meanwhile, up to a bound), and
// never ticks inside its own handler unless the handler has declared its tick
// over.

#include <QString>
#include <chrono>
#include <functional>

class QTimer;

namespace forms {

class Timer {
 public:
  explicit Timer(const QString& name);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const QString& Name() const { return name_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  std::function<void()> Tick;

  // Called by a tick handler whose tick's work is done but which goes on
  // processing events (an animation): when the timer is started anew
  // meanwhile, its ticks come as usual instead of being refused.
  void EndTick() { ticking_ = false; }

  // Lazy delivery, so that a program at rest is not woken for nothing. After
  // each tick the timer asks `quiet` how long from now its ticks will have
  // nothing to see: zero goes on ticking as usual; a longer time skips the
  // ticks due before it, and the next tick comes at the first due time after
  // it, in the timer's rhythm; UntilWoken skips them until Wake(). A skipped
  // tick is one whose handler would have found nothing to do, so the
  // program sees the same ticks, the same Enabled and Interval.
  using Quiet = std::function<std::chrono::milliseconds()>;
  static constexpr std::chrono::milliseconds UntilWoken = std::chrono::milliseconds::max();
  void SetQuiet(Quiet quiet) { quiet_ = std::move(quiet); }
  // Something for the ticks to see came: they resume at the next due time.
  void Wake();

 private:
  void Restart();
  void Fire();
  void RestAfterTick();
  // Waits for the tick due at `due`.
  void WaitFor(std::chrono::steady_clock::time_point due);
  // The first time of the rhythm after `time`.
  std::chrono::steady_clock::time_point DueAfter(std::chrono::steady_clock::time_point time) const;

  QString name_;
  QTimer* timer_;
  bool enabled_ = false;
  int interval_ = 0;
  bool ticking_ = false;
  Quiet quiet_;
  // While resting: no tick is due until the rest ends or Wake() is called.
  bool resting_ = false;
  // When the tick waited for is due; the rhythm's other ticks are due whole
  // intervals before and after it.
  std::chrono::steady_clock::time_point due_;
  // Counts the starts and changes, so that a tick knows its handler started
  // the timer anew.
  unsigned restarts_ = 0;
};

}  // namespace forms
