/*
 * Gives tests a single doorway to the fields and steps of shell::Shell. It holds no state: every
 * function is static and works on the Shell passed in, forwarding straight to the member of the
 * same name or, in the setters, assigning one field. Reading functions take a const Shell, while
 * the steps and setters take a mutable one and change the very object the window uses.
 */
#pragma once
// What the tests read of the shell's own records, which no other part of
// the program reads, the shell's own steps that they take one at a time
// (the settings file read and written, a timer's tick, a page handler) and
// the log-in state they set up by hand.

#include <QString>
#include <array>

#include "shell/Shell.h"

// Stands in the global namespace, unlike the other helpers, so code inside support reaches it by
// its plain name.
struct ShellProbe {
  using Shell = shell::Shell;
  // The functions that return a reference give a live view: it follows later changes and is valid
  // only as long as the Shell. Copy the value to compare before with after.
  static const QString& DataFolder(const Shell& s) { return s.DataFolder; }
  static const storage::Variant& StartCount(const Shell& s) { return s.StartCount; }
  static const storage::Variant& WorkTimeCount(const Shell& s) { return s.WorkTimeCount; }
  static const QString& ProgramVersion(const Shell& s) { return s.ProgramVersion; }
  static int HeaderFadeAlpha(const Shell& s) { return s.HeaderFadeAlpha; }
  static qint32 HeaderFadeBlend(const Shell& s) { return s.HeaderFadeBlend; }
  static const QString& ERROR_STRING(const Shell& s) { return s.ERROR_STRING; }
  // Valid indexes run from 0 to 19.
  static const std::array<QString, 20>& ERROR_STRING_N(const Shell& s) { return s.ERROR_STRING_N; }
  static bool ActionLogged(const Shell& s) { return s.ActionLogged; }
  static bool WorkEnded(const Shell& s) { return s.WorkEnded; }
  static bool KnownUser(const Shell& s) { return s.KnownUser; }
  static bool PasswordRequired(const Shell& s) { return s.PasswordRequired; }
  static bool SettingNewPassword(const Shell& s) { return s.SettingNewPassword; }
  static bool LoadDefaultParameters(const Shell& s) { return s.LoadDefaultParameters; }
  static bool Authenticated(const Shell& s) { return s.Authenticated; }
  // This and the two paths below are asked of the Shell at each call and returned by value, so a
  // kept result does not follow later changes.
  static QString ErrorReport(const Shell& s) { return s.ErrorReport(); }
  static QString UserFolder(const Shell& s) { return s.UserFolder(); }
  static QString SettingsPath(const Shell& s) { return s.SettingsPath(); }

  static void GetUserInformation(Shell& s) { s.GetUserInformation(); }
  static void PutUserInformation(Shell& s) { s.PutUserInformation(); }
  // Calling a timer's handler directly runs one tick at once, within the call, with no event loop
  // or waiting for the interval.
  static void WorkTimeTimer_Timer(Shell& s) { s.WorkTimeTimer_Timer(); }
  static void DeleteTempFiles(Shell& s) { s.DeleteTempFiles(); }
  static void HotKeyTimer_Timer(Shell& s) { s.HotKeyTimer_Timer(); }
  static void AuthorizationLabelTimer_Timer(Shell& s) { s.AuthorizationLabelTimer_Timer(); }
  static void ShowProgramHistory(Shell& s, int page) { s.ShowProgramHistory(page); }
  static void OpenMenu1207SMN2(Shell& s) { s.OpenMenu1207SMN2(); }
  static void OpenMenu1208SMN2(Shell& s) { s.OpenMenu1208SMN2(); }
  static void OpenMenu1211SMN2(Shell& s) { s.OpenMenu1211SMN2(); }
  static void OpenMenu1218SMN2(Shell& s) { s.OpenMenu1218SMN2(); }
  static void OpenMenu1216SMN2(Shell& s) { s.OpenMenu1216SMN2(); }
  static void OpenMenu1521FiMN1(Shell& s) { s.OpenMenu1521FiMN1(); }
  static void OpenMenu1407FoMN3(Shell& s) { s.OpenMenu1407FoMN3(); }

  // The setters write the field alone and run none of the shell's steps, so anything that depends
  // on the value changes only when a later step reads it.
  static void SetAuthenticated(Shell& s, bool value) { s.Authenticated = value; }
  static void SetSettingNewPassword(Shell& s, bool value) { s.SettingNewPassword = value; }
  static void SetHeaderFadeAlpha(Shell& s, int value) { s.HeaderFadeAlpha = value; }
};
