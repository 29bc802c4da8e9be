#pragma once
// The application shell: start-up, the data folder and its files, the
// work-time counter and the action log.

#include <QString>
#include <array>

#include "storage/Variant.h"

class Form1;

namespace shell {

class Shell {
 public:
  explicit Shell(Form1& form);

  // Start-up: the window's load handler.
  void Form_Load();

  // The action log: builds nothing itself; logs ERROR_STRING.
  void PrintErrorList();
  // Builds ERROR_STRING for a control's event and logs it.
  void LogAction(const QString& controlName, bool twoTabs, const QString& eventWord);

  // Data folder and files.
  void WorkTimeTimer_Timer();
  void DeleteTempFiles();
  QString SystemFolder() const;

  // Fields.
  bool InstanceHeld = false;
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

  QString ERROR_STRING;
  // ERROR_STRING_1 (oldest) .. ERROR_STRING_20 (newest) as [0] .. [19].
  std::array<QString, 20> ERROR_STRING_N;
  bool ActionLogged = false;

  QString UserName;
  bool EntryPasswordSet = false;
  bool AskPasswordOnSettingsChange = false;
  bool ReportStartupFailures = false;
  bool AuthorizationHeaderClosed = false;
  bool ErrorReportSent = false;

 private:
  Form1& form;
};

}  // namespace shell
