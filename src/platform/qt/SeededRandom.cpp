#include "platform/qt/SeededRandom.h"

namespace platform {

SeededRandom::SeededRandom() {
  std::random_device entropy;
  Seed((quint64{entropy()} << 32) | entropy());
}

SeededRandom::SeededRandom(quint64 seed) { Seed(seed); }

void SeededRandom::Seed(quint64 seed) {
  engine_.seed(seed);
  uniform_.reset();
}

double SeededRandom::Next() {
  // The distribution may round up to 1.0 with some libraries; keep [0, 1).
  const double value = uniform_(engine_);
  return value < 1.0 ? value : 0.0;
}

}  // namespace platform
