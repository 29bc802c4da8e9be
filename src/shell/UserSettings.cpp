// The user's settings file: whether the user exists, the entry password,
// the page of every section and the pinned page frames. The file is always
// replaced as a whole, so a crash or a full disk never leaves it half
// written. Every record is read on its own: one that cannot be read takes
// its start value, the others load, and the user is told once.

#include "dialog/SupMenuSettings.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "storage/FileError.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"
#include "storage/WholeFile.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

namespace {

// The user has reached an end of work: the file goes on past the password.
// A file that goes on past the user's own record but holds no password was
// cut out of such a file too: the password's flag and its text are written
// together, and a file that ends with them holds the text.
bool HoldsSavedLayout(const storage::RecordImage& image) {
  const qsizetype size = image.Bytes().size();
  const int length = image.RecordLength();
  if (size > storage::RecordOffset(FirstPageRecord, length)) return true;
  if (size <= storage::RecordOffset(PasswordSetRecord, length)) return false;
  try {
    return image.Get(PasswordRecord).Type() != storage::Variant::Tag::String;
  } catch (const storage::FileError&) {
    return true;
  }
}

}  // namespace

QString Shell::UserFolder() const { return DataFolder + QLatin1Char('/') + UserName; }
QString Shell::SettingsPath() const { return UserFolder() + QStringLiteral("/CurrentSettings"); }

storage::RecordImage Shell::ReadSettings() const {
  if (!storage::Exists(SettingsPath())) return storage::RecordImage();
  // A link, a pipe, a device or a folder in the file's place holds no
  // settings of the user's: it reads as a file none of which could be read,
  // and a save puts a file in its place.
  if (!storage::IsRegularFile(SettingsPath())) return storage::RecordImage::OfUnreadableEntry();
  // The file holds its records and nothing more: a longer one is read no
  // further than they reach, and so is never written back whole.
  return storage::RecordImage::Load(SettingsPath(), storage::DefaultRecordLength, LastLayoutRecord);
}

void Shell::WriteSettings(const storage::RecordImage& image) const {
  // An empty folder in the file's place goes; one that holds something is
  // moved aside, whatever it holds kept under a fresh name. The user was told
  // at the log-in that the settings could not be read.
  storage::MakeRoomForFile(SettingsPath());
  if (const std::optional<QString> failure = storage::ReplaceFile(SettingsPath(), image.Bytes()))
    throw storage::FileError(storage::ErrPathFileAccess, *failure);
}

std::optional<storage::Variant> Shell::ReadSettingsRecord(const storage::RecordImage& image, int record) {
  // A file is made with the user's record in it: an empty one was emptied.
  if (record == UserExistsRecord && image.FromFile() && image.Bytes().isEmpty()) return std::nullopt;
  // A saved layout is always written whole: a file that ends inside it was
  // cut short.
  if (record <= LastLayoutRecord && HoldsSavedLayout(image) &&
      image.Bytes().size() < storage::RecordOffset(record, image.RecordLength()) + 2)
    return std::nullopt;
  try {
    return image.Get(record);
  } catch (const storage::FileError&) {
    return std::nullopt;
  }
}

bool Shell::SettingsUnreadable(const storage::RecordImage& image) {
  if (image.FileGoesOn()) return true;
  const int last = HoldsSavedLayout(image) ? LastLayoutRecord : PasswordRecord;
  for (int record = 1; record <= last; ++record)
    if (!ReadSettingsRecord(image, record)) return true;
  return false;
}

void Shell::TellSettingsDamaged() {
  if (SettingsDamageTold) return;
  SettingsDamageTold = true;
  form.panel.RaiseArmedNotice(5, taskpanel::SettingsDamagedNotice,
                              QStringLiteral("Часть сохранённых настроек не удалось прочитать"));
}

void Shell::GetUserInformation() {
  using taskpanel::TaskPanel;
  const storage::RecordImage settings = ReadSettings();
  dialog::SupMenuSettings& dialog = ::dialog::Settings(form);
  // A user who never reached an end of work has no layout: the current
  // pages and frames stay.
  if (HoldsSavedLayout(settings)) {
    for (int s = 1; s <= taskpanel::SectionCount; ++s) {
      const std::optional<storage::Variant> stored = ReadSettingsRecord(settings, PageRecord(s));
      if (!stored) {
        SettingsDamaged = true;
        dialog.SectionPage[s] = TaskPanel::StartPageOf(s);
        continue;
      }
      // A value of another kind or out of range is no page: the current
      // one stays.
      if (stored->IsEmpty() || !stored->IsNumeric()) continue;
      try {
        const qint16 page = stored->AsInteger();
        if (page >= 1 && page <= 4) dialog.SectionPage[s] = page;
      } catch (const storage::FileError&) {
        // Out of the 16-bit range: no page.
      }
    }
    // Sections 5 and 6 have their one page whatever a file says: their
    // slots unfold the frames of that page only.
    for (int s = 5; s <= taskpanel::SectionCount; ++s) dialog.SectionPage[s] = 1;
    for (int s = 1; s <= taskpanel::SectionCount; ++s)
      for (int p = 1; p <= 4; ++p)
        for (int f = 1; f <= 4; ++f) {
          const std::optional<storage::Variant> stored = ReadSettingsRecord(settings, PinnedFrameRecord(s, p, f));
          if (!stored) SettingsDamaged = true;
          form.panel.PinnedFrameFlags(s, p, f) = stored ? stored->AsFlag() : TaskPanel::PinnedAtStart(s, p);
        }
    // The tilt group is pinned per reading mode, and only its copy is
    // saved: the loaded copy is the pin of the mode the user reads in.
    const int mode = form.reading.ReadingMode;
    if (mode >= 1 && mode <= reading::ModeCount)
      form.reading.PinnedTiltFrameByMode[mode] = form.panel.PinnedFrameFlags(3, 1, 1);
  }
  // Each section comes up on its loaded page with the loaded frames, as a
  // page switch would show it; sections 5 and 6 show their loaded pins.
  for (int s = 1; s <= 4; ++s) form.panel.OpenSectionOnPage(s, dialog.SectionPage[s]);
  for (int s = 5; s <= taskpanel::SectionCount; ++s) form.panel.ShowPinnedSlots(s);
  // Whatever of the file could not be read, the records this load never
  // looks at included (a password nobody asks for): the end of work writes
  // over it only once the user has been told.
  if (SettingsUnreadable(settings)) SettingsDamaged = true;
  if (SettingsDamaged) TellSettingsDamaged();
}

void Shell::PutUserInformation() {
  storage::RecordImage settings = ReadSettings();
  // Records that cannot be read are written over only when the user has
  // been told so at the log-in; a file that is no settings file at all stays
  // as it is otherwise.
  if (SettingsUnreadable(settings)) {
    if (!SettingsDamageTold)
      throw storage::FileError(storage::ErrInvalidFileFormat,
                               QStringLiteral("Settings not saved: %1 cannot be read").arg(SettingsPath()));
    // What the log-in took for them: the user exists; a password that could
    // not be read, or whose flag could not be, is no password any more.
    const bool existsRead = ReadSettingsRecord(settings, UserExistsRecord).has_value();
    const bool flagRead = ReadSettingsRecord(settings, PasswordSetRecord).has_value();
    const bool passwordRead = ReadSettingsRecord(settings, PasswordRecord).has_value();
    if (!existsRead) settings.Put(UserExistsRecord, storage::Variant::Integer(1));
    if (!passwordRead) settings.Put(PasswordRecord, storage::Variant());
    if (!flagRead || !passwordRead) settings.Put(PasswordSetRecord, storage::Variant::Integer(0));
  }
  for (int s = 1; s <= taskpanel::SectionCount; ++s)
    settings.Put(PageRecord(s), storage::Variant::Integer(static_cast<qint16>(dialog::Settings(form).SectionPage[s])));
  for (int s = 1; s <= taskpanel::SectionCount; ++s)
    for (int p = 1; p <= 4; ++p)
      for (int f = 1; f <= 4; ++f)
        settings.Put(PinnedFrameRecord(s, p, f),
                     storage::Variant::Integer(form.panel.PinnedFrameFlags(s, p, f) ? 1 : 0));
  WriteSettings(settings);
}

}  // namespace shell
