#pragma once
// A timer control: Enabled, Interval in milliseconds, and the Tick event.
// Ticks come from the event loop, also inside DoEvents; a periodic timer keeps
// its rhythm (the next tick is due one interval after the last one was due,
// not after its handler ended), and never ticks inside its own handler
// unless the handler has declared its tick over.

#include <QString>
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

 private:
  void Restart();
  void Fire();

  QString name_;
  QTimer* timer_;
  bool enabled_ = false;
  int interval_ = 0;
  bool ticking_ = false;
};

}  // namespace forms
