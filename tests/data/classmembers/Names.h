#pragma once
// A table of names, one member a name where a class expands it.

#define NAMES(X) \
  X(alpha) X(beta) \
  X(gamma)
