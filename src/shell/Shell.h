#pragma once
// The application shell: start-up, the data folder and its files, the
// work-time counter, the action log and the system block of the error report.

#include <QString>
#include <QStringList>
#include <array>

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "platform/FileDialog.h"
#include "shell/SettingsRecords.h"
#include "storage/RecordCodec.h"
#include "storage/Variant.h"

class Form1;
struct ShellProbe;
namespace forms {
class Label;
class TextBox;
class Timer;
}  // namespace forms

namespace shell {

inline constexpr auto InstanceGuardName = "viz app.previnstance research";

class Shell {
 public:
  explicit Shell(Form1& form);
  // Lets go of the hot keys' wake, which the platform outlives.
  ~Shell();
  // Connects the window's events and the shell's timers to their handlers.
  void Wire();

  // Set by the start-up when another instance runs: nothing was touched.
  bool InstanceRefused = false;

  // The action log.
  // Builds ERROR_STRING for an event of a control and logs it.
  void LogAction(const QString& controlName, bool twoTabs, const QString& eventWord);
  // The same for a drop handed to a common drop routine: the tab rule
  // follows from the target's name.
  void LogDrop(const QString& targetName);
  // The click just logged is refused: it keeps a line of its own even when
  // it repeated the newest line (the same control and event in the same
  // second, as a click on the control that started what refuses it).
  void LogRefusal();

  // Data folder and files.
  QString SystemFolder() const;  // DataFolder + "/System"
  // The open-file dialog on the program's one open-file record: it offers
  // the path chosen last in any open-file dialog of the run (at first the
  // home folder) and keeps the path the user chooses; a cancelled dialog
  // keeps the previous one. Errors propagate.
  std::optional<QString> GetOpenFileName(const QList<platform::FileFilter>& filters);

  // The end of work (the page handler "OpenMenu1211SMN1", also run by the
  // Escape key, the tray menu and main.cpp).
  void EndWork();
  // The printed titles of sections 5 and 6.
  void AuthorizationLabelName();
  void ErrorLabelName();

  // Fields.
  std::array<quint32, 16> CustomColors{};
  QString FailureDay, FailureMonth, FailureYear, FailureTime;
  // The open-file record's path: the file chosen last, offered again.
  QString OpenFileRecordPath;
  QString UserName;
  bool EntryPasswordSet = false;
  bool AskPasswordOnSettingsChange = false;
  bool ReportStartupFailures = false;
  bool AuthorizationHeaderClosed = false;
  // The user closed the error report: section 6's header fades out.
  bool ErrorHeaderClosed = false;
  bool ErrorReportSent = false;

 private:
  // The tests read the shell's own records through it.
  friend struct ::ShellProbe;

  // The window became the program's active window: the panel fills its height.
  void Form_Activate();

  // Start-up: the window's load handler. Returns with the window shown, or,
  // when another instance runs, with InstanceRefused set and nothing touched.
  void Form_Load();

  void PrintErrorList();

  // What stands in place of System or of one of its files and is no such
  // folder or file (a link, a pipe, a device) is taken away at the start.
  void MakeRoomForOwnEntries(bool systemFolder);
  // A folder that holds something in place of one of these files is moved
  // aside under a fresh name; the user is told at once where it went, or
  // which folder could not be moved.
  void MakeRoomForOwnFiles(const QStringList& paths);
  // Why a file of the program at `path` cannot be saved when a folder stands
  // in its place; empty when none does.
  static QString FolderInTheWay(const QString& path);
  // A folder made fresh for the run, where Qt's dialogs keep their
  // settings. What the dialogs of earlier runs left goes once the window is
  // up, a few folders at a tick of DialogLeftoversTimer: the first tick
  // lists them, and the timer stops when none is left.
  void OpenDialogSettingsFolder();
  QString DialogSettingsFolder;
  void DialogLeftoversTimer_Timer();
  std::unique_ptr<forms::Timer> DialogLeftoversTimer;
  std::optional<QStringList> DialogLeftovers;
  void OpenWorkTime();
  void WorkTimeTimer_Timer();
  void DeleteTempFiles();
  // Deletes a user's folder: only an existing direct child of the data
  // folder other than System, never through a symbolic link. Returns
  // DelTree's result, or -1 when the folder is refused.
  int DelUserTree(const QString& folder);
  bool DownloadFile(const QString& url, const QString& localFile);

  // Hiding the window to the tray ("OpenMenu1221SMN1", also run by the
  // Space key and after a web page opens); the tray icon.
  void HideToTray();
  void LoadTray();
  void UnloadTray();

  // The window's own events, the end of the process, the hot keys.
  void Form_MouseMove();
  void Form_DragDrop(float X, float Y);
  void Form_Unload();
  void HotKeyTimer_Timer();
  bool WorkEnded = false;
  // Every way out of the run: nothing of it runs on (its timers stop), then
  // the window goes and the process ends, the decodes under way with it.
  void StopTheRun();
  void LeaveTheRun();

  // Log-in on page 5.1 and the user items of page 2.2.
  void Text2_KeyPress(int& KeyAscii);
  void Text2_Change();
  void Text3_KeyPress(int& KeyAscii);
  void Text3_Change();
  void OpenMenu1207SMN2();
  void OpenMenu1208SMN2();
  void OpenMenu1211SMN2();
  void OpenMenu1218SMN2();
  // The user's settings file.
  void GetUserInformation();
  void PutUserInformation();
  QString UserFolder() const;
  QString SettingsPath() const;

  // Ending the authorization: section 5 fades out, section 6 rises.
  void OpenMenu1521FiMN1();
  void AuthorizationLabelTimer_Timer();

  // The error report's system block; reads ErrorList back into ErrorReport.
  void PrintSystemInformation();
  QString WinVer();

  // The error report: page 2.2 "Сообщить автору о возможной ошибке", page
  // 6.1 "Отослать этот отчёт автору" and closing the section, the fade of
  // the section-6 header, the report box and its popup menu.
  void OpenMenu1216SMN2();
  void OpenMenu1621SiMN1();
  void SendErrorList();
  void OpenMenu1623SiMN1();
  void HideErrorLabelTimer_Timer();
  void Text1_Change();
  void Text1_MouseDown(int Button, int Shift, float X, float Y);
  void Text1_MouseMove(int Button, int Shift, float X, float Y);
  void Copy_Click();
  void SelectAll_Click();

  // Bringing the window back from the tray, and the tray's events.
  void RestoreProgramWindow();
  void tray_MenuClick(int lIndex, const QString& sKey);
  void tray_SysTrayMouseMove();
  void tray_SysTrayMouseUp(int eButton);

  // Mail to the author and the author's web pages (pages 4.1 and 4.3).
  void OpenMenu1407FoMN1();
  void OpenMenu1408FoMN1();
  void OpenMenu1411FoMN1();
  void OpenMenu1416FoMN1();
  void OpenMenu1418FoMN1();
  void OpenMenu1421FoMN1();
  void OpenMenu1407FoMN3();
  void OpenMenu1408FoMN3();
  // An update check waits for the site; the window answers meanwhile.
  bool UpdateCheckRunning = false;
  // The history page, for an item of page 4.`page`.
  void ShowProgramHistory(int page);

  QString DataFolder;
  storage::Variant StartCount;
  storage::Variant WorkTimeCount;
  storage::Variant LastWorkSecond;
  QString ProgramVersion;
  int HeaderFadeAlpha = 0;
  storage::Variant HeaderFadeStep;
  storage::Variant UserInfoValue;

  QString ERROR_STRING;
  // ERROR_STRING_1 (oldest) .. ERROR_STRING_20 (newest) as [0] .. [19].
  std::array<QString, 20> ERROR_STRING_N;
  bool ActionLogged = false;
  // The newest ERROR_STRING repeated the newest line and was not added.
  bool ActionLineRepeated = false;
  // The last rewrite of the action log failed (a full disk): the end of
  // work tells the user.
  bool ActionLogUnwritten = false;

  bool KnownUser = false;
  bool PasswordRequired = false;
  bool SettingNewPassword = false;
  bool LoadDefaultParameters = false;
  // The entered user may act: known without a password, the right password
  // given, or created in this run.
  bool Authenticated = false;
  // User folders made in this run: the only ones a log-in may take back.
  std::set<QString> CreatedUserFolders;
  // This log-in met records of the user's settings that could not be read,
  // and whether the user has been told so (once per log-in).
  bool SettingsDamaged = false;
  bool SettingsDamageTold = false;
  // The blend handed to the fades' AlphaBlend: the cover's opacity in the
  // third byte, as the blend function is packed.
  qint32 HeaderFadeBlend = 0;
  qint32 SlideTargetTop = 0;
  short EscapeKeyState = 0;
  short SpaceKeyState = 0;
  QString ErrorReport() const;

  // Adds ERROR_STRING as the newest line and rewrites ErrorList.
  void AddActionLine();
  void StartValues();
  void StartGeometry();
  void ReportUncleanEnd();
  storage::RecordImage ReadSettings() const;
  void WriteSettings(const storage::RecordImage& image) const;
  // One record of the settings file read on its own; nothing when it cannot
  // be read.
  static std::optional<storage::Variant> ReadSettingsRecord(const storage::RecordImage& image, int record);
  static bool SettingsUnreadable(const storage::RecordImage& image);
  // The notice beside section 5 that some saved settings could not be read.
  void TellSettingsDamaged();
  void RaiseLogInNotice();
  void RefuseInput(forms::TextBox& box, const QString& why);
  bool ShowsPage(int section, int page) const;
  void ToggleSwitch(bool& flag, forms::Label& item, forms::Label& row, int page, const char* const captions[4]);
  // Reads ErrorList into ErrorReport, CR before every line.
  void ReadErrorReport();
  // The page of the item that acts: a notice of the item stands beside its
  // section, under a code of its page.
  struct ItemPage {
    int section;
    int page;
  };
  // Hands a mail link to the desktop; true when the mail client started.
  // Otherwise the user is told beside the item's section.
  bool MailToAuthor(ItemPage from, const QString& subject, const QString& body = QString());
  // Opens a page of the author's site (path, a random 1..7, ".html") and
  // hides the window to the tray when the browser took it; otherwise the
  // user is told beside the item's section.
  void OpenAuthorPage(ItemPage from, const QString& path);
  QString AuthorPageUrl(const QString& path);
  // The notice beside section 4 that the update check failed.
  void ShowUpdateCheckFailed();
  // A notice of a shell item beside its section, coded by
  // taskpanel::ItemNoticeCode from the item's page and the two letters.
  void RaiseItemNotice(ItemPage from, const char* letters, const QString& message);
  // The user closes section 5 or 6 for the run: the dialog closes, the
  // section's notice goes, and its title starts fading out.
  void CloseSection(int number, bool& closed, forms::Timer& fade);
  // One tick of the fade of section 5's or 6's title: the title printed
  // again and covered with black a step more.
  void FadeSectionTitle(int section);
  Form1& form;
};

}  // namespace shell
