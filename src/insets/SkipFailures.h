#pragma once
// The mode in which some inset procedures run: a statement that fails is
// skipped and the next one runs.

#include <QtDebug>
#include <exception>

namespace insets {

template <class Statement>
void Skipping(Statement&& statement) {
  try {
    statement();
  } catch (const std::exception& e) {
    qWarning("inset layout: skipped a failing statement: %s", e.what());
  }
}

}  // namespace insets
