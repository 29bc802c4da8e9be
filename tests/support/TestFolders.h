#pragma once
// Every test runs with a private temporary folder of its own, which is also the
// program's data root (LADOVIR_DATA_ROOT) for the duration of the test.

#include <QString>

namespace support {

// The current test's private folder (exists, empty at the test's start).
QString TestFolder();

// A fixture file under tests/data (or under LADOVIR_TEST_DATA when set).
QString FixturePath(const QString& relative);

// Installs the listener that makes the folders; called once by the test main.
void InstallTestFolders();

}  // namespace support
