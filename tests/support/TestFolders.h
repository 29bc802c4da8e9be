#pragma once
// Every test runs with a private temporary folder of its own, which is also the
// program's data root (LADOVIR_DATA_ROOT) for the duration of the test.

#include <QString>

namespace support {

// The current test's private folder (exists, empty at the test's start).
QString TestFolder();

// A fixture file under tests/data (or under LADOVIR_TEST_DATA when set).
QString FixturePath(const QString& relative);

// Entries of the test's folder that are no regular file, for the program to
// refuse without waiting: a named pipe nobody ever writes to (an open that
// waits for a writer waits forever), and a link to /dev/zero (a read to the
// end never ends). Each returns the entry's path, or an empty string when it
// could not be made.
QString MakePipe(const QString& name);
QString MakeLinkToZeros(const QString& name);

// The folder of this test process that Qt keeps its settings of the user
// scope in (the file dialog's history, the colour dialog's custom colours),
// as the program keeps them in its data folder: no test writes them into the
// home or configuration folder. It goes when the process ends.
QString SettingsFolder();
// Points Qt's settings of the user scope, of every format, into `folder`.
void KeepQtSettingsIn(const QString& folder);

// Points the caches of the libraries under Qt (fontconfig's font cache) into
// the process's own folder too; called by the test main before the
// application, whose fonts are the first to use them.
void KeepCachesOutOfHome();
// Points the session's runtime folder into the process's own folder too:
// with none named Qt makes /tmp/runtime-<user>, and with the session's a
// test would use the real user's.
void KeepRuntimeFilesOutOfTheSession();

// Installs the listener that makes the folders, and moves Qt's settings into
// the process's own folder; called once by the test main.
void InstallTestFolders();

}  // namespace support
