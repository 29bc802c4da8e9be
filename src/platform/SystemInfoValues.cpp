/*
 * Turns raw system names and release strings into the numbers and text of the error report,
 * falling back to 0 for what it cannot read.
 */
#include "platform/SystemInfoValues.h"

#include <QStringList>
#include <array>
#include <utility>

namespace platform {
OsVersion ParseKernelVersion(const QString& release) {
  // Only the leading digits and dots count: in "6.1.0-18-amd64" the "-18" is
  // the distribution's, not the kernel's.
  const QString text = release.trimmed();
  qsizetype end = 0;
  while (end < text.size() &&
         (text[end] == QLatin1Char('.') || (text[end] >= QLatin1Char('0') && text[end] <= QLatin1Char('9'))))
    ++end;
  const QStringList parts = text.left(end).split(QLatin1Char('.'));
  OsVersion version;
  int* const fields[] = {&version.major, &version.minor, &version.build};
  // "5.10" yields two parts, so build keeps its default 0; a fourth part is ignored.
  for (qsizetype i = 0; i < 3 && i < parts.size(); ++i) *fields[i] = parts[i].toInt();  // "" or too big: 0
  return version;
}

// The match is exact and case-sensitive; i686 shares 586 with i586.
int ProcessorTypeOf(const QString& architecture) {
  static const std::array<std::pair<const char*, int>, 7> types{{
      {"i386", 386},
      {"i486", 486},
      {"i586", 586},
      {"i686", 586},
      {"x86_64", 8664},
      {"arm64", 0xAA64},
      {"aarch64", 0xAA64},
  }};
  for (const auto& [name, type] : types)
    if (architecture == QLatin1String(name)) return type;
  return 0;
}

QString WinVer(const OsVersion& version) {
  // Only the low 16 bits of the build are shown: 70000 prints as 4464, while 123 is unchanged.
  return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.build & 0xFFFF);
}

}  // namespace platform
