// The user's settings file: whether the user exists, the entry password,
// the page of every section and the pinned page frames. The file is always
// replaced as a whole, so a crash or a full disk never leaves it half
// written.

#include <QFileInfo>

#include "mainwindow/Form1.h"
#include "storage/FileError.h"
#include "storage/WholeFile.h"

namespace shell {

namespace {

constexpr int FirstPageRecord = 4;
constexpr int FirstFlagRecord = 10;
constexpr int FlagsPerSection = 16;

bool HoldsRecord(const storage::RecordImage& image, int record) {
  return image.Bytes().size() >= storage::RecordOffset(record, image.RecordLength()) + 2;
}

}  // namespace

QString Shell::UserFolder() const { return DataFolder + QLatin1Char('/') + UserName; }
QString Shell::SettingsPath() const { return UserFolder() + QStringLiteral("/CurrentSettings"); }

storage::RecordImage Shell::ReadSettings() const {
  return QFileInfo::exists(SettingsPath()) ? storage::RecordImage::Load(SettingsPath()) : storage::RecordImage();
}

void Shell::WriteSettings(const storage::RecordImage& image) const {
  if (const std::optional<QString> failure = storage::ReplaceFile(SettingsPath(), image.Bytes()))
    throw storage::FileError(storage::ErrPathFileAccess, *failure);
}

void Shell::GetUserInformation() {
  const storage::RecordImage settings = ReadSettings();
  dialog::Dialog& dialog = form.dialog;
  // A user who never reached an end of work has no pages: the current ones
  // stay, and so do the flags of a section the file does not hold.
  for (int s = 1; s <= 6; ++s) {
    const int record = FirstPageRecord + s - 1;
    if (!HoldsRecord(settings, record)) continue;
    const storage::Variant stored = settings.Get(record);
    if (stored.IsEmpty() || !stored.IsNumeric()) continue;
    try {
      const qint16 page = stored.AsInteger();
      if (page >= 1 && page <= 4) dialog.SectionPage[s] = page;
    } catch (const storage::FileError&) {
      // Out of the 16-bit range: no page.
    }
  }
  for (int s = 1; s <= 6; ++s) {
    const int first = FirstFlagRecord + FlagsPerSection * (s - 1);
    if (!HoldsRecord(settings, first + FlagsPerSection - 1)) continue;
    for (int i = 0; i < FlagsPerSection; ++i)
      form.panel.PinnedFrameFlags.at(FlagsPerSection * (s - 1) + i) = settings.Get(first + i).AsFlag();
  }
  // Each section comes up on its loaded page with the loaded frames, as a
  // page switch would show it.
  for (int s = 1; s <= 4; ++s) form.panel.OpenSectionOnPage(s, dialog.SectionPage[s]);
}

void Shell::PutUserInformation() {
  storage::RecordImage settings = ReadSettings();
  for (int s = 1; s <= 6; ++s)
    settings.Put(FirstPageRecord + s - 1, storage::Variant::Integer(static_cast<qint16>(form.dialog.SectionPage[s])));
  for (int i = 0; i < 6 * FlagsPerSection; ++i)
    settings.Put(FirstFlagRecord + i, storage::Variant::Integer(form.panel.PinnedFrameFlags.at(i) ? 1 : 0));
  WriteSettings(settings);
}

}  // namespace shell
