#pragma once
// Random numbers from a queue (0.0 once it runs dry); seeds are kept. A test
// may act at the moment of a draw.

#include <QList>
#include <deque>
#include <functional>
#include <initializer_list>

#include "platform/Random.h"

namespace support {

class ScriptedRandom : public platform::Random {
 public:
  void Queue(std::initializer_list<double> next) { values.insert(values.end(), next); }

  void Seed(quint64 seed) override { seeds.append(seed); }
  double Next() override {
    if (onDraw) onDraw();
    if (values.empty()) return 0.0;
    const double value = values.front();
    values.pop_front();
    return value;
  }

  std::deque<double> values;
  QList<quint64> seeds;
  std::function<void()> onDraw;
};

}  // namespace support
