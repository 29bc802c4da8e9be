// std::system runs a command past the platform's launcher.
#include <algorithm>
#include <cstdlib>
