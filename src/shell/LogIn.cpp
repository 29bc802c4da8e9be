// The log-in on page 5.1 (name box Text2, password box Text3) and the user
// items of page 2.2. A name becomes a folder of the data folder only when it
// is a plain folder name; a password guards the loading of the user's saved
// pages and pinned frames.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Palette.h"
#include "mainwindow/SkipFailing.h"
#include "shell/FileUtilities.h"
#include "shell/Shell.h"
#include "shell/UserNames.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"
#include "storage/WholeFile.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

namespace {

constexpr int Enter = 13;
using palette::Black;
using palette::White;

}  // namespace

bool Shell::ShowsPage(int section, int page) const {
  return form.dialog.SectionShown() == section && form.dialog.SectionPage[section] == page;
}

void Shell::RefuseInput(forms::TextBox& box, const QString& why) {
  box.SetBackColor(static_cast<forms::Colour>(form.dialog.SupMenuHighlightColor.AsLong()));
  box.SetForeColor(White);
  box.SetToolTipText(why);
}

void Shell::RaiseLogInNotice() {
  form.panel.RaiseArmedNotice(2, taskpanel::LogInNeededNotice,
                              QStringLiteral("Необходимо произвести авторизацию пользователя ..."));
}

void Shell::Text2_KeyPress(int& KeyAscii) {
  LogAction(QStringLiteral("Text2"), true, QStringLiteral("KEY_PRESS"));
  const QString name = form.Text2.Text();
  if (!ShowsPage(5, 1) || KeyAscii != Enter || name.isEmpty()) return;
  const QString refusal = UserNameRefusal(name);
  if (!refusal.isEmpty()) {
    RefuseInput(form.Text2, refusal);
    return;
  }
  // Every entry of a name starts a new log-in: nothing of the name before
  // carries over.
  EntryPasswordSet = false;
  Authenticated = false;
  KnownUser = false;
  PasswordRequired = false;
  SettingsDamaged = false;
  SettingsDamageTold = false;

  const QString folderName = UserFolderName(DataFolder, name);
  const QString folder = DataFolder + QLatin1Char('/') + folderName;
  const QString cannotCreate = QStringLiteral("Не удалось создать папку пользователя");
  // A link, a pipe or a device in the folder's place holds nothing of the
  // user's: it goes, never what it leads to, and a real folder takes its
  // place. Whatever settings stood behind it could not be read: the user is
  // told so, as for a damaged settings file.
  const bool strayFolder = storage::Exists(folder) && !storage::IsPlainFolder(folder);
  storage::RemoveStrayEntry(folder, storage::EntryKind::Folder);
  if (!storage::FolderExists(folder)) {
    if (!storage::MakeFolder(folder)) {
      RefuseInput(form.Text2, cannotCreate);
      return;
    }
    CreatedUserFolders.insert(folderName);
  }
  // A user's files are written only into a real folder of the data folder:
  // a link in its place may lead anywhere.
  if (!IsUserFolderOf(DataFolder, folder)) {
    RefuseInput(form.Text2, cannotCreate);
    return;
  }
  UserName = folderName;
  // A new settings file that a kill stopped before it replaced the old one.
  Skip([&] { storage::RemoveLeftoverTemporaries(SettingsPath()); });

  storage::RecordImage settings;
  if (!Skip([&] { settings = ReadSettings(); })) {
    // A settings file that cannot be read is never written over.
    UserName.clear();
    RefuseInput(form.Text2, QStringLiteral("Не удалось прочитать настройки пользователя"));
    return;
  }
  form.Text3.SetBackColor(form.Frame1.BackColor());
  form.Text3.SetEnabled(false);
  // A first record that cannot be read still stands in a file of this
  // name: the user is known, whatever else of the file can be read loads,
  // and the user is told. A password flag that cannot be read asks for none.
  const std::optional<storage::Variant> exists = ReadSettingsRecord(settings, UserExistsRecord);
  if (!exists || exists->AsFlag()) {
    form.Text2.SetBackColor(White);
    form.Text2.SetForeColor(Black);
    form.Text2.SetToolTipText(QStringLiteral("Пользователь зарегистрирован"));
    KnownUser = true;
    const std::optional<storage::Variant> passwordSet = ReadSettingsRecord(settings, PasswordSetRecord);
    SettingsDamaged = !exists || !passwordSet;
    PasswordRequired = passwordSet && passwordSet->AsFlag();
    if (PasswordRequired) {
      form.Text3.SetEnabled(true);
      form.Text3.SetBackColor(White);
      form.Text3.SetFocus();
    } else {
      Authenticated = true;
      GetUserInformation();
    }
    return;
  }
  form.Text2.SetBackColor(static_cast<forms::Colour>(form.dialog.SupMenuHighlightColor.AsLong()));
  form.Text2.SetForeColor(White);
  form.Text2.SetToolTipText(QStringLiteral("Пользователь не зарегистрирован"));
  // A file in the new user's place that is no settings file, or far longer
  // than one: the user is told as for any damaged file.
  if (strayFolder || SettingsUnreadable(settings)) {
    SettingsDamaged = true;
    TellSettingsDamaged();
  }
  settings.Put(UserExistsRecord, storage::Variant::Integer(1));
  if (!Skip([&] { WriteSettings(settings); })) {
    UserName.clear();
    RefuseInput(form.Text2, QStringLiteral("Не удалось сохранить настройки пользователя"));
    return;
  }
  Authenticated = true;
}

void Shell::Text2_Change() {
  LogAction(QStringLiteral("Text2"), true, QStringLiteral("CHANGE"));
  if (!ShowsPage(5, 1)) return;
  if (form.Text2.Text().isEmpty()) {
    form.Text2.SetBackColor(White);
    form.Text2.SetForeColor(Black);
    form.Text2.SetToolTipText(QString());
    // A name created in this run and taken back at once leaves nothing.
    if (!UserName.isEmpty() && !KnownUser && CreatedUserFolders.count(UserName)) {
      if (DelUserTree(UserFolder()) == 0) CreatedUserFolders.erase(UserName);
    }
    UserName.clear();
    Authenticated = false;
  }
  form.Text3.SetText(QString());
  form.Text3.SetEnabled(false);
  form.Text3.SetBackColor(form.Frame1.BackColor());
  SettingNewPassword = false;
}

void Shell::Text3_Change() {
  LogAction(QStringLiteral("Text3"), true, QStringLiteral("CHANGE"));
  form.Text3.SetBackColor(White);
  form.Text3.SetToolTipText(QStringLiteral("Ввод пароля"));
}

void Shell::Text3_KeyPress(int& KeyAscii) {
  LogAction(QStringLiteral("Text3"), true, QStringLiteral("KEY_PRESS"));
  if (KeyAscii != Enter || UserName.isEmpty()) return;
  const QString typed = form.Text3.Text();
  storage::RecordImage settings = ReadSettings();
  if (SettingNewPassword) {
    if (!PasswordFits(typed)) {
      RefuseInput(form.Text3, QStringLiteral("Пароль слишком длинный или содержит недопустимые знаки"));
      return;
    }
    // The password goes in before the flag that asks for it.
    settings.Put(PasswordRecord, storage::Variant::String(typed));
    settings.Put(PasswordSetRecord, storage::Variant::Integer(1));
    WriteSettings(settings);
    form.Text3.SetBackColor(form.Frame1.BackColor());
    form.Text3.SetToolTipText(QStringLiteral("Пароль установлен"));
    SettingNewPassword = false;
    EntryPasswordSet = true;
    return;
  }
  // A stored text (or none, which reads as "") must equal the typed one
  // exactly; a number in its place never does. A password that cannot be
  // read cannot be checked: the user comes in, the password counts as
  // removed, and the load tells the user that settings were lost.
  const std::optional<storage::Variant> stored = ReadSettingsRecord(settings, PasswordRecord);
  const bool textStored = stored && (stored->IsEmpty() || stored->Type() == storage::Variant::Tag::String);
  if (!stored || (textStored && stored->AsText() == typed)) {
    if (!stored) SettingsDamaged = true;
    Authenticated = true;
    GetUserInformation();
    form.Text3.SetText(QString());
    form.Text3.SetToolTipText(QStringLiteral("Правильный пароль"));
    EntryPasswordSet = stored.has_value();
  } else {
    form.Text3.SetText(QString());
    RefuseInput(form.Text3, QStringLiteral("Неправильный пароль"));
    form.Text3.SetForeColor(Black);
    EntryPasswordSet = false;
  }
}

void Shell::OpenMenu1207SMN2() {
  if (!Authenticated) {
    RaiseLogInNotice();
    return;
  }
  if (EntryPasswordSet) {
    if (form.Label7.Caption() == QStringLiteral("Убрать пароль для входа в программу"))
      form.Label7.SetCaption(QStringLiteral("Установить пароль для входа в программу"));
    if (form.Label60.Caption() == QStringLiteral("Убрать пароль"))
      form.Label60.SetCaption(QStringLiteral("Установить пароль"));
    EntryPasswordSet = false;
    storage::RecordImage settings = ReadSettings();
    settings.Put(PasswordSetRecord, storage::Variant::Integer(0));
    WriteSettings(settings);
    return;
  }
  form.dialog.HideSupMenu();
  form.dialog.SectionPage[5] = 1;
  form.panel.SectionLabelClick(5);
  form.Text3.SetEnabled(true);
  form.Text3.SetBackColor(White);
  SettingNewPassword = true;
  form.Text3.SetFocus();
}

void Shell::ToggleSwitch(bool& flag, forms::Label& item, forms::Label& row, int page, const char* const captions[4]) {
  // captions: dialog on, dialog off, row on, row off.
  const QString itemOn = QString::fromUtf8(captions[0]), itemOff = QString::fromUtf8(captions[1]);
  const QString rowOn = QString::fromUtf8(captions[2]), rowOff = QString::fromUtf8(captions[3]);
  if (ShowsPage(2, page)) {
    flag = !flag;
    item.SetCaption(flag ? itemOn : itemOff);
  }
  if (row.Caption() == rowOn) {
    row.SetCaption(rowOff);
    flag = false;
  } else if (row.Caption() == rowOff) {
    row.SetCaption(rowOn);
    flag = true;
  }
}

void Shell::OpenMenu1208SMN2() {
  if (!Authenticated) {
    RaiseLogInNotice();
    return;
  }
  static const char* const captions[] = {"Запрашивать пароль при изменении настроек",
                                         "Не запрашивать пароль при изменении настроек", "Запрашивать пароль",
                                         "Не запрашивать пароль"};
  ToggleSwitch(AskPasswordOnSettingsChange, form.Label8, form.Label61, 2, captions);
}

void Shell::OpenMenu1211SMN2() {
  static const char* const captions[] = {"Загружать параметры по - умолчанию", "Загружать все изменённые параметры",
                                         "Параметры по - умолчанию", "Изменённые параметры"};
  ToggleSwitch(LoadDefaultParameters, form.Label11, form.Label61, 2, captions);
}

void Shell::OpenMenu1218SMN2() {
  static const char* const captions[] = {"Не сообщать о сбоях при загрузке программы",
                                         "Сообщать о сбоях при загрузке программы", "Не сообщать о всех сбоях",
                                         "Сообщать о всех сбоях"};
  ToggleSwitch(ReportStartupFailures, form.Label18, form.Label61, 2, captions);
}

}  // namespace shell
