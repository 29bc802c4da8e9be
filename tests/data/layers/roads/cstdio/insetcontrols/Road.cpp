// fopen opens a file past storage.
#include <array>
#include <cstdio>
