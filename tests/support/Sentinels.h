#pragma once
// Entries outside the program's folder that a test plants links to and that
// nothing the program does may change: in the folder "outside" of the test's
// own folder, a file, a pipe and a folder holding a file, each file holding
// SentinelBytes.

#include <QByteArray>
#include <QString>

namespace support {

inline const QByteArray SentinelBytes = "sentinel: nothing may change these bytes\n";

// The sentinel `name` ("file", "pipe", "folder", "folder/inside"); with an
// empty name the folder that holds them.
QString Sentinel(const QString& name);

// Makes them; a failure fails the test (ASSERT_NO_FATAL_FAILURE tells).
void MakeSentinels();
// Each still stands as it was made, holding its bytes, and nothing stands
// beside them.
void ExpectSentinelsUntouched();

}  // namespace support
