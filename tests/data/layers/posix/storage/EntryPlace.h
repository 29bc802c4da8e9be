#pragma once
// Storage's own way to an entry (a stand-in of the real header).
#include <fcntl.h>
#include <sys/stat.h>
