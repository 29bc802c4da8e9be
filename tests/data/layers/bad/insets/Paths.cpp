#include <filesystem>
#include <string>
