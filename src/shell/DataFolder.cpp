// The data folder: the work-time file, the temporary files, user folders and
// the download of the update file.

#include <QRegularExpression>

#include "forms/DoEvents.h"
#include "forms/Timer.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "platform/DialogSettingsPlace.h"
#include "shell/FileUtilities.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"
#include "storage/FolderTree.h"
#include "storage/UniqueName.h"

namespace shell {

namespace {

// A stored count: a number of zero or more; anything else counts as 0, so a
// damaged WorkTime never stops the counter.
storage::Variant StoredCount(storage::FileTable& files, int record) {
  try {
    const storage::Variant value = files.Get(storage::WorkTimeFileNumber, record);
    if (value.IsNumeric() && value.Type() != storage::Variant::Tag::Date && value.AsLong() >= 0) return value;
  } catch (const std::exception&) {}
  return storage::Variant::Integer(0);
}

const storage::Variant One = storage::Variant::Integer(1);

// The files the program keeps in System.
constexpr const char* OwnFileNames[] = {"WorkTime", "ErrorList", "UserInfo", "ClipBoard", "UpdateFile"};

// The folders in System where Qt's dialogs keep their settings, one a run.
const QString DialogSettingsPrefix = QStringLiteral("QtDialogs");

// What Qt's dialogs write in that folder: their settings file and its lock.
QStringList DialogSettingsFiles() {
  const QString file = QLatin1String(platform::DialogSettingsFileName);
  return {file, file + QStringLiteral(".lock")};
}

// How many folders of earlier runs a tick looks at: a few, so that the
// window answers meanwhile.
constexpr int DialogLeftoversATick = 8;
// How long after the start they are first looked for (ms).
constexpr int DialogLeftoversWait = 250;

}  // namespace

void Shell::MakeRoomForOwnEntries(bool systemFolder) {
  // Such an entry is treated as a damaged file is: a fresh one takes its
  // place when the program next writes it, a fresh WorkTime at once. What it
  // leads to is never touched.
  if (systemFolder) {
    storage::RemoveStrayEntry(SystemFolder(), storage::EntryKind::Folder);
    return;
  }
  QStringList paths;
  for (const char* name : OwnFileNames) paths << SystemFolder() + QLatin1Char('/') + QLatin1String(name);
  MakeRoomForOwnFiles(paths);
}

void Shell::OpenDialogSettingsFolder() {
  DialogSettingsFolder = storage::MakeFreshFolder(SystemFolder(), DialogSettingsPrefix);
  form.platform.dialogSettings.KeepIn(DialogSettingsFolder);
  // The folders of earlier runs never hold the window up, however many
  // there are: they go from the event loop, after the window has had the
  // time to come on the screen.
  DialogLeftovers.reset();
  DialogLeftoversTimer->SetInterval(DialogLeftoversWait);
  DialogLeftoversTimer->SetEnabled(true);
}

void Shell::DialogLeftoversTimer_Timer() {
  // Only one copy runs on the data folder: a folder of another run is a
  // leftover of one that was killed. System is read once, by name.
  if (!DialogLeftovers) {
    DialogLeftovers.emplace();
    const QRegularExpression ofARun(
        QStringLiteral("^%1\\.[A-Za-z0-9]{%2}$").arg(DialogSettingsPrefix).arg(storage::UniqueSuffixLength));
    Skip([&] {
      for (const storage::FolderEntry& entry : storage::ListFolder(SystemFolder()))
        if (ofARun.match(entry.Name).hasMatch() &&
            SystemFolder() + QLatin1Char('/') + entry.Name != DialogSettingsFolder)
          DialogLeftovers->append(entry.Name);
    });
    DialogLeftoversTimer->SetInterval(1);
    return;
  }
  // Such a folder goes when it holds what the dialogs write and nothing
  // else; anything else in it is no leftover of the program's, and stays
  // untouched, however large.
  for (int n = 0; n < DialogLeftoversATick && !DialogLeftovers->isEmpty(); ++n)
    storage::RemoveFolderHoldingOnly(SystemFolder() + QLatin1Char('/') + DialogLeftovers->takeLast(),
                                     DialogSettingsFiles());
  if (DialogLeftovers->isEmpty()) DialogLeftoversTimer->SetEnabled(false);
}

QString Shell::SystemFolder() const { return DataFolder + QStringLiteral("/System"); }

void Shell::OpenWorkTime() {
  storage::FileTable& files = form.files;
  const int n = storage::WorkTimeFileNumber;
  Skip([&] { files.Open(n, SystemFolder() + QStringLiteral("/WorkTime"), storage::OpenMode::Random); });
  qint64 length = 0;
  Skip([&] { length = files.Lof(n); });
  if (length > 0) {
    Skip([&] { StartCount = storage::Variant::Add(StoredCount(files, 1), One); });
    Skip([&] { WorkTimeCount = storage::Variant::Add(StoredCount(files, 2), One); });
  } else {
    StartCount = One;
    Skip([&] { files.Put(n, 1, StartCount); });
    WorkTimeCount = One;
    Skip([&] { files.Put(n, 2, WorkTimeCount); });
  }
  form.WorkTimeTimer.SetEnabled(true);
}

void Shell::WorkTimeTimer_Timer() {
  const int second = form.platform.clock.Now().time().second();
  if (storage::Variant::Integer(static_cast<qint16>(second)) == LastWorkSecond) return;
  WorkTimeCount = storage::Variant::Add(WorkTimeCount, One);
  LastWorkSecond = storage::Variant::Integer(static_cast<qint16>(form.platform.clock.Now().time().second()));
  // Without the file (the data folder could not be written) the count goes
  // on in memory only.
  if (!form.files.IsOpen(storage::WorkTimeFileNumber)) return;
  form.files.Put(storage::WorkTimeFileNumber, 1, StartCount);
  form.files.Put(storage::WorkTimeFileNumber, 2, WorkTimeCount);
}

void Shell::DeleteTempFiles() {
  storage::FileTable& files = form.files;
  Skip([&] { storage::ChDir(SystemFolder()); });
  const std::pair<int, const char*> temporary[] = {{storage::ClipBoardFileNumber, "ClipBoard"},
                                                   {storage::ErrorListFileNumber, "ErrorList"},
                                                   {storage::UserInfoFileNumber, "UserInfo"},
                                                   {storage::UpdateFileNumber, "UpdateFile"}};
  for (const auto& [number, name] : temporary) {
    Skip([&] { files.Close(number); });
    Skip([&] { storage::Kill(SystemFolder() + QLatin1Char('/') + QLatin1String(name)); });
  }
  // What Qt's own dialogs wrote in this run, and what older versions had
  // them write beside the program's files.
  form.platform.dialogSettings.KeepIn(QString());
  DialogLeftoversTimer->SetEnabled(false);
  if (!DialogSettingsFolder.isEmpty()) DelTree(DialogSettingsFolder);
  DialogSettingsFolder.clear();
  for (const QString& name : DialogSettingsFiles()) {
    const QString path = SystemFolder() + QLatin1Char('/') + name;
    if (!storage::RemoveStrayEntry(path, storage::EntryKind::File)) continue;
    if (storage::Exists(path)) Skip([&] { storage::Kill(path); });
  }
  Skip([&] { files.Close(storage::CurrentSettingsFileNumber); });
  Skip([&] { files.Close(storage::WorkTimeFileNumber); });
}

int Shell::DelUserTree(const QString& folder) {
  if (!IsUserFolderOf(DataFolder, folder)) return -1;
  return DelTree(folder);
}

bool Shell::DownloadFile(const QString& url, const QString& localFile) {
  // The window goes on answering while the site is asked; the end of work
  // gives the download up.
  return form.platform.downloader.DownloadFile(url, localFile, [this] {
    forms::DoEvents();
    return !WorkEnded;
  });
}

}  // namespace shell
