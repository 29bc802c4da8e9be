// Storage uses nothing of the program.
#include "storage/FileTable.h"
#include "forms/Form.h"
