#!/usr/bin/env bash
# The layer rules, kept by refusal: every layer may include only what its list
# below names, and a folder may include or call only the folders the map of
# directions in ARCHITECTURE.md allows it. Anything else fails, so a new road
# to the system (a settings class, an image writer, std::system) is refused
# until someone decides it belongs to the layer and adds it here.
#
#   bash scripts/check-layers.sh [source folder] [map]
#     source folder  the project's src by default
#     map            the file holding the map of directions, ARCHITECTURE.md
#                    of the project by default
#
# It reads every .cpp and .h under the source folder:
# - an include of a project folder ("dialog/Dialog.h") must be of the file's
#   own folder or of a folder its row of the map names; a name without a
#   folder must be a file beside the including one;
# - any other include is a system header and must be in the list of the
#   file's layer (a header with its module folder, <QtCore/QString>, counts as
#   its class);
# - in a subsystem folder, a call through the main window (form.reading.…)
#   or a name of another subsystem's namespace (reading::Reading) must reach
#   a folder the map allows;
# - in a subsystem folder, the code (comments, strings and character literals
#   left out) makes none of the calls that an allowed header still lets in
#   (<string> brings the C library, <QtGlobal> the environment, <QWidget> the
#   pointer and pixmaps, <QImage> picture files): it names none of the names
#   listed below, calls none of the C library calls listed below, loads or
#   saves nothing (x.load(...), x.save(...) with an argument) and makes a
#   QImage only empty, by copy assignment or from a size and a
#   QImage::Format_ (QImage(path), QImage image(path), QImage image{path}
#   are refused; a copy is written image = other);
# - in a subsystem folder, mainwindow, forms and the platform interfaces,
#   the code calls none of the C library's file, folder and process calls
#   listed below, whichever header brought them (the real platform and
#   storage make them);
# - a header a layer keeps to itself (storage/EntryPlace.h) is included only
#   in its own folder.
# Files at the top of the source folder (main.cpp, the composition root) and
# the Qt implementations of the platform (platform/qt) may include any system
# header. Prints one line per offence: file:line: the line, and why.
#
# Exit status: 0 clean, 1 an offence, 2 nothing to check, no map, or an
# unreadable source.
set -euo pipefail

project="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="${1:-$project/src}"
map="${2:-$project/ARCHITECTURE.md}"
root="${root%/}"

# What each layer may include besides the project's folders. The subsystems'
# list is Qt's string, container, geometry, image, font-metrics and
# widget-pointer classes, Qt's global types and diagnostics, and the standard
# library's algorithms, numerics and containers: every other service comes
# from form.platform, storage or the forms toolkit.
subsystem_headers='
  QString QStringList QStringView QLatin1StringView QChar QRegularExpression
  QList QPoint QSize QRect QRectF QTransform QImage QFontMetrics QPointer QWidget
  QtGlobal QtDebug
  algorithm array cmath exception functional initializer_list limits map memory
  numbers optional set span stdexcept string string_view unordered_map utility
  vector'
# The program's files: Qt Core's files, bytes, text and dates, and the POSIX
# calls the atomic replace, reaching an entry without following a link and
# renaming one aside need (a unique name is drawn at random).
storage_headers='
  QString QStringList QStringView QByteArray QByteArrayView QRegularExpression
  QList QLocale QDate QTime QtGlobal QtEndian QDir QFile QFileInfo QIODevice
  QRandomGenerator algorithm array cerrno cmath cstdio cstring limits memory
  optional stdexcept dirent.h fcntl.h unistd.h sys/stat.h'
# The interfaces of the system services and the plain values they pass.
platform_headers='
  QString QStringList QList QUrl QSize QImage QColor QDateTime QDir QtGlobal
  array chrono cstdio exception functional optional utility'
# The control toolkit: Qt Widgets and Gui, its own event pumping and
# pacing, and its pictures, which it reads itself (forms/Picture.cpp) from
# files and the program's resources; a picture drawn from vectors keeps its
# file's bytes and draws them again at another size from a buffer. It
# follows its window's own events (QWindow, QEnterEvent): where the pointer
# is over it, and the close of a modal window that blocked it.
forms_headers='
  QString QStringList QList QHash QRegularExpression QtGlobal QObject QTimer QWindow QEnterEvent
  QWidget QPointer QApplication QGuiApplication QCoreApplication QScreen
  QPainter QPalette QColor QFont QFontDatabase QFontMetrics QGlyphRun QRawFont QTextLayout
  QTextBlock QImage QIcon QTransform QPoint QPointF QVarLengthArray QCursor QToolTip QMenu QAction
  QScrollBar QLineEdit QPlainTextEdit QMouseEvent QKeyEvent QCloseEvent
  QFile QFileInfo QImageReader QResource QBuffer QByteArray QSize
  algorithm array atomic chrono cmath cstdint cstdio cstring exception functional
  future limits list map memory optional span stdexcept thread utility vector
  unistd.h sys/mman.h'

# What the subsystems' code may not name even where an allowed header
# declares it: the classes and calls of settings, files, processes, the
# clock, the environment and the pointer. A name with :: is matched as
# written; the others as whole words.
subsystem_refused_names='
  QSettings QFile QFileInfo QDir QDirIterator QSaveFile QTemporaryFile
  QTemporaryDir QStandardPaths QProcess QCursor QPixmap QElapsedTimer
  QDateTime::currentDateTime QDateTime::currentDateTimeUtc
  QDateTime::currentMSecsSinceEpoch QDateTime::currentSecsSinceEpoch
  QDate::currentDate QTime::currentTime system_clock steady_clock
  high_resolution_clock qgetenv qputenv qunsetenv qEnvironmentVariable
  qEnvironmentVariableIsSet qEnvironmentVariableIsEmpty
  qEnvironmentVariableIntValue setCursor unsetCursor setOverrideCursor'
# The C library calls they may not make: refused as a call of the plain or
# std:: name (a member of the same name, x.time(), or a function declared
# with that name, int system() const, is not one). remove is refused with one
# argument, the file's: the algorithm std::remove(first, last, value) passes.
subsystem_refused_c_calls='
  system getenv secure_getenv setenv unsetenv putenv fopen freopen popen
  remove rename tmpfile tmpnam exit _Exit quick_exit abort atexit time clock rand
  srand'
# The C library's calls on files, folders and processes, which <QString>
# and the other allowed headers bring along (<unistd.h> comes in through
# Qt's): refused as calls, as above, in the subsystems and mainwindow, and
# in the forms toolkit and the platform interfaces too. Files and folders
# are storage's (storage/FileSystem.h, storage/RegularFile.h), processes
# the real platform's (platform/qt).
file_process_calls='
  open openat openat2 creat close close_range read write pread pwrite readv
  writev lseek truncate ftruncate unlink unlinkat rmdir mkdir mkdirat mkfifo
  mkfifoat mknod mknodat link linkat symlink symlinkat readlink readlinkat
  renameat renameat2 chmod fchmod fchmodat chown fchown lchown fchownat
  access faccessat euidaccess stat lstat fstat fstatat statx chdir fchdir
  chroot getcwd realpath opendir fdopendir readdir closedir rewinddir scandir
  ftw nftw mkstemp mkostemp mkdtemp mktemp utime utimes utimensat futimens
  fsync fdatasync sync syncfs dup dup2 dup3 pipe pipe2 fcntl ioctl flock
  lockf fdopen fclose fread fwrite fork vfork clone execl execlp execle execv
  execvp execvpe execve execveat fexecve posix_spawn posix_spawnp pclose
  wait waitpid waitid wait3 wait4 kill killpg _exit setsid setpgid setuid
  setgid seteuid setegid daemon prctl ptrace dlopen'
# Headers of a layer that only its own folder may include, folder/file: the
# reach of an entry without following a link is storage's way to its files,
# with the POSIX calls it brings; everyone else asks storage for a file.
own_headers='storage/EntryPlace.h'
# The one file that may still make such a call, file:name: the author's site
# and mailbox are settings of the build that a packager overrides from the
# environment before the program and its platform exist.
subsystem_excepted='shell/AuthorSettings.cpp:qEnvironmentVariable'

subsystems=(mainwindow shell tray reading dialog taskpanel insets insetcontrols appearance)

if [ ! -d "$root" ]; then
  echo "check-layers: no source folder '$root'" >&2
  exit 2
fi
found_folder=0
for name in storage platform forms "${subsystems[@]}"; do
  [ -d "$root/$name" ] && found_folder=1
done
if ((found_folder == 0)); then
  echo "check-layers: no layer folder under '$root'" >&2
  exit 2
fi

# The map is the fenced block after the line "<!-- directions -->" in the
# map file: one row per folder, "folder -> the folders it may reach".
directions=$(awk '/<!-- directions -->/ { on = 1; next }
  on && /^```/ { if (inside) exit; inside = 1; next }
  inside && /->/ { print }' "$map" 2>/dev/null) || true
if [ -z "$directions" ]; then
  echo "check-layers: no map of directions in '$map'" >&2
  exit 2
fi

files=$(cd "$root" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's#^\./##' | sort)
if [ -z "$files" ]; then
  echo "check-layers: no source under '$root'" >&2
  exit 2
fi

status=0
found=$(
  cd "$root"
  # shellcheck disable=SC2086
  printf '%s\n' $files | awk -v directions="$directions" -v subsystems="${subsystems[*]}" \
    -v subsystem_headers="$subsystem_headers" -v storage_headers="$storage_headers" \
    -v platform_headers="$platform_headers" -v forms_headers="$forms_headers" -v root="$root" \
    -v refused_names="$subsystem_refused_names" -v refused_c_calls="$subsystem_refused_c_calls" \
    -v excepted="$subsystem_excepted" -v file_process_calls="$file_process_calls" \
    -v own_headers="$own_headers" '
    function words(text, set,   n, i, w) {
      n = split(text, w, /[ \t\n]+/)
      for (i = 1; i <= n; ++i) if (w[i] != "") set[w[i]] = 1
    }
    function folder_of(path) {
      if (path ~ /^platform\/qt\//) return "platform/qt"
      if (path !~ /\//) return ""
      return substr(path, 1, index(path, "/") - 1)
    }
    function reaches(from, to) { return from == to || ((from SUBSEP to) in allowed) }
    function report(file, line, text, why) {
      printf "%s/%s:%d:%s   <- %s\n", root, file, line, text, why
      bad = 1
    }
    # The code of a line: comments, string and character literals blanked
    # out; a block comment goes on to the next lines (in_block). A quote
    # after a digit is a digit separator (1 000 written with a quote),
    # not a literal.
    function code_of(text,   out, i, n, c, at) {
      out = ""; n = length(text); i = 1
      while (i <= n) {
        if (in_block) {
          at = index(substr(text, i), "*/")
          if (!at) return out
          i += at + 1; in_block = 0; out = out " "; continue
        }
        c = substr(text, i, 1)
        if (c == "/" && substr(text, i + 1, 1) == "/") break
        if (c == "/" && substr(text, i + 1, 1) == "*") { in_block = 1; i += 2; continue }
        if (c == "\"" || (c == "\047" && !(i > 1 && substr(text, i - 1, 1) ~ /[0-9]/))) {
          for (++i; i <= n && substr(text, i, 1) != c; ++i) if (substr(text, i, 1) == "\\") ++i
          ++i; out = out c c; continue
        }
        out = out c; ++i
      }
      return out
    }
    function is_word_char(c) { return c ~ /[A-Za-z0-9_]/ }
    # The arguments after the opening bracket at `at`, to its closing one or
    # to the end of the line, without the spaces around them.
    function arguments(code, at,   depth, i, c, open) {
      open = substr(code, at, 1)
      depth = 0
      for (i = at; i <= length(code); ++i) {
        c = substr(code, i, 1)
        if (c == "(" || c == "{") ++depth
        else if ((c == ")" || c == "}") && --depth == 0) break
      }
      c = substr(code, at + 1, i - at - 1)
      gsub(/^[ \t]+|[ \t]+$/, "", c)
      return c
    }
    # How many arguments the brackets at `at` hold: the commas outside inner
    # brackets, plus one unless they are empty.
    function argument_count(code, at,   args, depth, i, c, n) {
      args = arguments(code, at)
      if (args == "") return 0
      depth = 0; n = 1
      for (i = 1; i <= length(args); ++i) {
        c = substr(args, i, 1)
        if (c ~ /[({<[]/) ++depth
        else if (c ~ /[)}>\]]/) --depth
        else if (c == "," && depth == 0) ++n
      }
      return n
    }
    # A path with its "." and ".." steps taken out, as the compiler reads it;
    # ".." first when it climbs above where it starts.
    function normalised(path,   n, step, i, out, kept) {
      n = split(path, step, "/")
      kept = 0
      for (i = 1; i <= n; ++i) {
        if (step[i] == "" || step[i] == ".") continue
        if (step[i] == ".." && kept > 0 && out[kept] != "..") { --kept; continue }
        out[++kept] = step[i]
      }
      path = ""
      for (i = 1; i <= kept; ++i) path = path (i > 1 ? "/" : "") out[i]
      return path
    }
    # Whether the code before a name followed by "(" declares or defines a
    # function of that name rather than calling it: a type before it
    # (int system(, char* getenv(, std::optional<int> system() or a member
    # initialised in a constructor (Info(...) : system(...)).
    function declares(before,   stripped, word) {
      stripped = before
      sub(/[ \t&*]+$/, "", stripped)
      if (stripped ~ /\)[ \t]*:$/ && stripped !~ /::$/ && stripped !~ /\?/) return 1
      if (stripped ~ /[^ \t<>-]>$/) return 1
      if (stripped == before || !match(stripped, /[A-Za-z_][A-Za-z0-9_]*$/)) return 0
      word = substr(stripped, RSTART)
      return !(word in keyword)
    }
    # The first of the C library calls in `names` that a line of code makes,
    # or "": the plain name or std:: or the global ::name followed by "(";
    # not a member (x.open(, x->open(, Type::open() nor a function declared
    # or defined with that name.
    function c_call(code, path, names,   name, rest, at, before, tail) {
      for (name in names) {
        if ((path ":" name) in excepted_call) continue
        rest = code
        while ((at = index(rest, name))) {
          before = substr(rest, 1, at - 1)
          tail = substr(rest, at + length(name))
          rest = tail
          if (tail !~ /^[ \t]*\(/ || before ~ /[A-Za-z0-9_.]$|->$|->[ \t]+$|\.[ \t]+$/) continue
          if (before ~ /::$/ && before !~ /(^|[^A-Za-z0-9_:])(std)?::$/) continue
          if (before !~ /::$/ && declares(before)) continue
          if (name == "remove" && match(tail, /^[ \t]*\(/) && argument_count(tail, RLENGTH) != 1) continue
          return name
        }
      }
      return ""
    }
    # Why a line of subsystem code reaches the system past its headers, or "".
    function refused(code, path,   name, rest, at, before, after, args, m, tail) {
      for (name in refused_name) {
        if ((path ":" name) in excepted_call) continue
        rest = code
        while ((at = index(rest, name))) {
          before = at > 1 ? substr(rest, at - 1, 1) : ""
          after = substr(rest, at + length(name), 1)
          if (!is_word_char(before) && !is_word_char(after))
            return name " reaches the system past form.platform, storage and forms"
          rest = substr(rest, at + length(name))
        }
      }
      if ((name = c_call(code, path, refused_c_call)) != "")
        return "the C library call " name "() reaches the system past form.platform"
      if ((name = c_call(code, path, file_process_call)) != "")
        return "the C library call " name "() on files or processes reaches the system past storage and form.platform"
      # The pointer through the cursor of a widget: widget.cursor().pos().
      if (match(code, /(^|[^A-Za-z0-9_])cursor[ \t]*\(/))
        return "the pointer read past form.platform"
      # A QImage made in place inside a holder (std::optional<QImage>,
      # std::vector<QImage>) from anything but a size and its format.
      rest = code
      while (match(rest, /[A-Za-z_][A-Za-z0-9_]*[ \t]*(\.|->)[ \t]*emplace(_back|_front)?[ \t]*\(/)) {
        name = substr(rest, RSTART, RLENGTH)
        sub(/[ \t]*(\.|->).*/, "", name)
        args = arguments(rest, RSTART + RLENGTH - 1)
        rest = substr(rest, RSTART + RLENGTH)
        if ((name in image_holder) && args != "" && args !~ /Format_/)
          return "a QImage made from a file past the forms\047 pictures"
      }
      # A picture read from or written to a file: load or save of anything.
      rest = code
      while (match(rest, /(\.|->)[ \t]*(load|save)[ \t]*\(/)) {
        args = arguments(rest, RSTART + RLENGTH - 1)
        if (args != "") return "a picture file loaded or saved past the forms\047 pictures"
        rest = substr(rest, RSTART + RLENGTH)
      }
      # A QImage made from anything but a size and its format: a file read.
      rest = code
      while ((at = index(rest, "QImage"))) {
        before = at > 1 ? substr(rest, at - 1, 1) : ""
        rest = substr(rest, at + 6)
        if (is_word_char(before) || is_word_char(substr(rest, 1, 1))) continue
        # Made by a maker or a holder: std::make_unique<QImage>(path),
        # std::optional<QImage> image(path).
        if (match(rest, /^[ \t]*>[ \t]*[({]/) && substr(code, 1, length(code) - length(rest) - 6) ~ /(make_unique|make_shared|allocate_shared|in_place_type)[ \t]*<[ \t]*$/) m = RLENGTH
        else if (match(rest, /^[ \t]*>[ \t]*[a-z_][A-Za-z0-9_]*[ \t]*[({]/)) m = RLENGTH
        else if (match(rest, /^[ \t]*[({]/)) m = RLENGTH
        else if (match(rest, /^[ \t]+[a-z_][A-Za-z0-9_]*[ \t]*[({]/)) m = RLENGTH
        else if (match(rest, /^[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[{]/)) m = RLENGTH
        else continue
        args = arguments(rest, m)
        if (args == "" || args ~ /Format_/) continue
        if (args ~ /[A-Za-z0-9_>][ \t]*[&*]*[ \t]+[&*]*[A-Za-z_]/) continue  # a parameter list
        return "a QImage made from a file past the forms\047 pictures"
      }
      return ""
    }
    # The other subsystem folders a line of code calls: form.member. or ns::.
    function calls(code, found,   rest, name, at, before) {
      for (name in member) {
        rest = code
        while ((at = index(rest, "form." name)) || (at = index(rest, "form_." name))) {
          before = at > 1 ? substr(rest, at - 1, 1) : ""
          rest = substr(rest, at)
          sub(/^form_?\./, "", rest)
          if (before !~ /[A-Za-z0-9_.>]/ && substr(rest, length(name) + 1, 1) !~ /[A-Za-z0-9_]/)
            found[member[name]] = 1
          rest = substr(rest, length(name) + 1)
        }
      }
      for (name in is_subsystem) {
        rest = code
        while ((at = index(rest, name "::"))) {
          before = at > 1 ? substr(rest, at - 1, 1) : ""
          if (before !~ /[A-Za-z0-9_:]/) found[name] = 1
          rest = substr(rest, at + length(name) + 2)
        }
      }
    }
    BEGIN {
      words(subsystem_headers, tmp); for (h in tmp) layer_may["subsystem", h] = 1; delete tmp
      words(storage_headers, tmp); for (h in tmp) layer_may["storage", h] = 1; delete tmp
      words(platform_headers, tmp); for (h in tmp) layer_may["platform", h] = 1; delete tmp
      words(forms_headers, tmp); for (h in tmp) layer_may["forms", h] = 1; delete tmp
      words(refused_names, refused_name)
      words(refused_c_calls, refused_c_call)
      words(excepted, excepted_call)
      words(file_process_calls, file_process_call)
      words(own_headers, own_header)
      words("return co_return co_yield co_await throw case else do new delete sizeof typeid decltype alignof " \
            "noexcept and or not xor bitand bitor compl", keyword)
      n = split(subsystems, s, " ")
      for (i = 1; i <= n; ++i) is_subsystem[s[i]] = 1
      member["shell"] = "shell"; member["reading"] = "reading"; member["dialog"] = "dialog"
      member["panel"] = "taskpanel"; member["insets"] = "insets"; member["insetcontrols"] = "insetcontrols"
      member["appearance"] = "appearance"; member["tray"] = "tray"; member["Form2"] = "tray"
      rows = split(directions, row, "\n")
      for (r = 1; r <= rows; ++r) {
        split(row[r], side, /->/)
        gsub(/[ \t]/, "", side[1])
        project[side[1]] = 1
        n = split(side[2], dest, /[ \t]+/)
        for (i = 1; i <= n; ++i) if (dest[i] != "") { allowed[side[1], dest[i]] = 1; project[dest[i]] = 1 }
      }
    }
    { file[++count] = $0; exists[$0] = 1 }
    # The names the subsystems give to holders of pictures (a member or a
    # variable of type std::optional<QImage>, std::vector<QImage>, ...), so
    # that a picture made in place in one of them is read as made.
    function find_image_holders(   f, path, text) {
      for (f = 1; f <= count; ++f) {
        path = file[f]
        if (!(folder_of(path) in is_subsystem)) continue
        in_block = 0
        while ((getline text < path) > 0) image_holders_of(code_of(text))
        close(path)
      }
    }
    # The names a line declares of a type that holds QImage among its
    # template arguments: the name after the bracket that closes them.
    function image_holders_of(code,   at, depth, i, c, prefix, name) {
      while (match(code, /[<,][ \t]*QImage[^A-Za-z0-9_]/)) {
        prefix = substr(code, 1, RSTART)
        code = substr(code, RSTART + RLENGTH - 1)
        depth = gsub(/</, "<", prefix) - gsub(/>/, ">", prefix)
        for (i = 1; i <= length(code) && depth > 0; ++i) {
          c = substr(code, i, 1)
          if (c ~ /[;=(){}]/) break
          if (c == "<") ++depth
          else if (c == ">") --depth
        }
        if (depth > 0) continue
        code = substr(code, i)
        if (match(code, /^[ \t&*]*[A-Za-z_][A-Za-z0-9_]*/)) {
          name = substr(code, 1, RLENGTH)
          gsub(/[ \t&*]/, "", name)
          image_holder[name] = 1
        }
      }
    }
    END {
      find_image_holders()
      for (f = 1; f <= count; ++f) {
        path = file[f]
        folder = folder_of(path)
        layer = folder in is_subsystem ? "subsystem" : folder
        line = 0
        in_block = 0
        while ((got = (getline text < path)) > 0) {
          ++line
          code = code_of(text)
          if (text ~ /^[ \t]*#[ \t]*include/) {
            if (folder == "") continue
            inc = text
            sub(/^[ \t]*#[ \t]*include[ \t]*/, "", inc)
            if (inc !~ /^(<[^>]+>|"[^"]+")/) { report(path, line, text, "an include this check cannot read"); continue }
            name = substr(inc, 2, match(substr(inc, 2), /[>"]/) - 1)
            # The file the compiler takes: a quoted name beside the including
            # file first, then under the source folder; "." and ".." steps
            # read, so that reading/../appearance/Appearance.h is appearance.
            resolved = normalised(name)
            if (substr(inc, 1, 1) == "\"") {
              here = normalised(path "/../" name)
              if ((here in exists) || (resolved ~ /^\.\.(\/|$)/ && here !~ /^\.\.(\/|$)/)) resolved = here
            }
            if (resolved ~ /^\.\.(\/|$)/) { report(path, line, text, "an include outside the source folder"); continue }
            target = folder_of(resolved)
            if (target in project) {
              if ((resolved in own_header) && folder != target)
                report(path, line, text, resolved " is the " target " layer\047s own")
              else if (!reaches(folder, target)) report(path, line, text, folder " may not include " target)
              continue
            }
            if (substr(inc, 1, 1) == "\"" && resolved in exists && folder_of(resolved) == folder) continue
            if (layer == "platform/qt" || !(folder in project)) {
              if (!(folder in project)) report(path, line, text, "the folder " folder " is not in the map")
              continue
            }
            class = name
            if (class ~ /^Qt[A-Za-z]+\/Q[A-Za-z]+$/) sub(/^Qt[A-Za-z]+\//, "", class)
            if (!((layer, class) in layer_may)) report(path, line, text, "not in what the " layer " layer may include")
            continue
          }
          if (layer == "forms" || layer == "platform") {
            if ((name = c_call(code, path, file_process_call)) != "")
              report(path, line, text, "the C library call " name "() on files or processes reaches the system past storage and the real platform")
            continue
          }
          if (layer != "subsystem") continue
          why = refused(code, path)
          if (why != "") report(path, line, text, why)
          if (code !~ /form_?\.|::/) continue
          delete reached
          calls(code, reached)
          for (to in reached)
            if (!reaches(folder, to)) report(path, line, text, folder " may not call " to)
        }
        if (got < 0) { print "check-layers: cannot read " root "/" path > "/dev/stderr"; exit 2 }
        close(path)
      }
      exit bad
    }'
) || status=$?
if ((status > 1)); then
  exit 2
fi
if [ -n "$found" ]; then
  echo "A layer reaches past its rules: use an interface of src/platform, or a folder the map in ARCHITECTURE.md allows, or add the header to its layer's list (or the call to the exception) in scripts/check-layers.sh if the layer is meant to use it:" >&2
  printf '%s\n' "$found"
  exit 1
fi
echo "check-layers: every include and call under $root keeps to its layer and the map of directions"
