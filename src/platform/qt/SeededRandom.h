#pragma once
// Uniform numbers in [0, 1) from a 64-bit Mersenne twister. It starts from a
// seed of the system's entropy; Seed() starts the sequence over, so one seed
// always gives the same numbers.

#include <random>

#include "platform/Random.h"

namespace platform {

class SeededRandom : public Random {
 public:
  SeededRandom();
  explicit SeededRandom(quint64 seed);

  void Seed(quint64 seed) override;
  double Next() override;

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace platform
