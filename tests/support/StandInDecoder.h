#pragma once
// A decoder program of the test's own, a shell script in its folder, in
// place of a real picture decoder: it may hang, spin, crash or write
// anything.

#include <QByteArray>
#include <QFile>
#include <QString>

#include "TestFolders.h"

namespace support {

inline QString StandInDecoder(const QByteArray& script) {
  const QString path = TestFolder() + QStringLiteral("/decoder.sh");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write("#!/bin/sh\n" + script);
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

}  // namespace support
