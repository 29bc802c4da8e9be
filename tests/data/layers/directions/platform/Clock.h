#pragma once
// The interfaces use nothing of the program.
#include "storage/FileTable.h"
