/*
 * Interface for a number source that callers seed and draw from.
 */
#pragma once
#include <QtGlobal>

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(quint64 seed) = 0;
  // Uniform in [0, 1).
  virtual double Next() = 0;
};

}  // namespace platform
