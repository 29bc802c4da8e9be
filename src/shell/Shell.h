#pragma once
// The application shell: start-up, the data folder and its files, the
// work-time counter, the action log and the system block of the error report.

#include <QString>
#include <array>

#include "storage/Variant.h"

class Form1;

namespace shell {

inline constexpr auto InstanceGuardName = "viz app.previnstance research";

class Shell {
 public:
  explicit Shell(Form1& form);
  // Connects the window's events and the shell's timers to their handlers.
  void Wire();

  // The window became the program's active window: the panel fills its height.
  void Form_Activate();

  // Start-up: the window's load handler. Returns with the window shown, or,
  // when another instance runs, with InstanceRefused set and nothing touched.
  void Form_Load();
  bool InstanceRefused = false;

  // The action log.
  void PrintErrorList();
  // Builds ERROR_STRING for an event of a control and logs it.
  void LogAction(const QString& controlName, bool twoTabs, const QString& eventWord);
  // The same for a drop handed to a common drop routine: the tab rule
  // follows from the target's name.
  void LogDrop(const QString& targetName);

  // Data folder and files.
  QString SystemFolder() const;  // DataFolder + "/System"
  void OpenWorkTime();
  void WorkTimeTimer_Timer();
  void DeleteTempFiles();
  // Deletes a user's folder: only an existing direct child of the data
  // folder other than System, never through a symbolic link. Returns
  // DelTree's result, or -1 when the folder is refused.
  int DelUserTree(const QString& folder);
  bool DownloadFile(const QString& url, const QString& localFile);

  // The end of work; hiding the window to the tray; the tray icon.
  void OpenMenu1211SMN1();
  void OpenMenu1221SMN1();
  void LoadTray();
  void UnloadTray();
  // The printed titles of sections 5 and 6.
  void AuthorizationLabelName();
  void ErrorLabelName();

  // The error report's system block; reads ErrorList back into ErrorReport.
  void PrintSystemInformation();
  QString WinVer();

  // Fields.
  QString DataFolder;
  std::array<quint32, 16> CustomColors{};
  storage::Variant StartCount;
  storage::Variant WorkTimeCount;
  storage::Variant LastWorkSecond;
  QString ProgramVersion;
  int HeaderFadeAlpha = 0;
  storage::Variant HeaderFadeStep;
  QString FailureDay, FailureMonth, FailureYear, FailureTime;
  storage::Variant UserInfoValue;
  // The open-file dialog's one remembered path.
  QString OpenFileRecordPath;

  QString ERROR_STRING;
  // ERROR_STRING_1 (oldest) .. ERROR_STRING_20 (newest) as [0] .. [19].
  std::array<QString, 20> ERROR_STRING_N;
  bool ActionLogged = false;

  QString UserName;
  QString ErrorReport() const;
  bool EntryPasswordSet = false;
  bool AskPasswordOnSettingsChange = false;
  bool ReportStartupFailures = false;
  bool AuthorizationHeaderClosed = false;
  bool ErrorReportSent = false;
  // The user closed the error-report section; its title is no longer drawn.
  bool ErrorHeaderClosed = false;

 private:
  void StartValues();
  void StartGeometry();
  void ReportUncleanEnd();
  Form1& form;
};

}  // namespace shell
