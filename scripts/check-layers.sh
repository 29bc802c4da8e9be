#!/usr/bin/env bash
# The layer rule: the program's subsystems reach the system only through the
# platform's interfaces. This check fails when a subsystem folder includes a
# class of a system service (files and folders, processes, the network, the
# desktop, the standard dialogs, the tray, the clipboard, standard paths,
# lock files, std::filesystem, POSIX headers) or a real service of
# platform/qt. Prints one line per offending include.
#
#   bash scripts/check-layers.sh [source folder]   (default: the project's src)
#
# Exit status: 0 clean, 1 an offending include, 2 nothing to check or an
# unreadable source.
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"
subsystems=(mainwindow shell tray reading dialog taskpanel insets insetcontrols appearance)

folders=()
for name in "${subsystems[@]}"; do
  [ -d "$root/$name" ] && folders+=("$root/$name")
done
if ((${#folders[@]} == 0)); then
  echo "check-layers: no subsystem folder under '$root'" >&2
  exit 2
fi

# Qt's system classes, with or without their module folder (<QtCore/QFile>),
# and the Network module as a whole.
qt_classes='QClipboard|QFile|QFileInfo|QFileDevice|QDir|QDirIterator|QDirListing|QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile|QStandardPaths|QStorageInfo|QFileSystemWatcher|QProcess|QDesktopServices|QFileDialog|QColorDialog|QFontDialog|QSystemTrayIcon|QNetwork[A-Za-z]*|QTcpSocket|QUdpSocket|QLocalSocket|QHostInfo|QtNetwork'
qt_header="<(Qt[A-Za-z]+/)?($qt_classes)(/[^>]*)?>"
std_header='<(filesystem|fstream|unistd\.h|fcntl\.h|dirent\.h|spawn\.h|sys/[^>]+)>'
platform_qt='["<]platform/qt/[^">]*[">]'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

status=0
found=$(grep -rnHE --include='*.cpp' --include='*.h' \
  "$include($qt_header|$std_header|$platform_qt)" "${folders[@]}") || status=$?
if ((status > 1)); then
  echo "check-layers: cannot read the sources under '$root'" >&2
  exit 2
fi
if [ -n "$found" ]; then
  echo "A subsystem reaches the system past the platform (use an interface of src/platform):" >&2
  printf '%s\n' "$found"
  exit 1
fi
echo "check-layers: ${#folders[@]} subsystem folders under $root include no system service"
