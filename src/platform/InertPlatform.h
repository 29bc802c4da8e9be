/*
 * Answers service calls at once, without opening a window or using the network. Dialogs answer as
 * if cancelled, while the tray, pointer, launcher and downloader report that they are unavailable
 * or failed, so callers take paths they need anyway. The service objects live inside one owner,
 * and callers reach them through the table of references that Get() returns.
 */
#pragma once
// Services that do nothing, for the short time before the desktop services
// are wired in.

#include "platform/Platform.h"

namespace platform {

class InertPlatform {
 public:
  // Grants every name, even one already acquired, because nothing is recorded; Release therefore
  // has nothing to undo.
  struct Guard : InstanceGuard {
    bool Acquire(const QString&) override { return true; }
    void Release() override {}
  } instanceGuard;
  // Text set here stays in this object and is read back from it; the desktop's clipboard is
  // neither read nor changed.
  struct Board : Clipboard {
    QString text;
    QString Text() override { return text; }
    void SetText(const QString& t) override { text = t; }
  } clipboard;
  struct Files : FileDialog {
    std::optional<QString> GetOpenFileName(const OpenFileRequest&) override { return std::nullopt; }
  } fileDialog;
  struct Colours : ColourDialog {
    std::optional<ColourChoice> ChooseColour(ColourValue, const CustomColours&) override { return std::nullopt; }
  } colourDialog;
  struct Fonts : FontDialog {
    std::optional<FontChoice> ChooseFont(const FontChoice&) override { return std::nullopt; }
  } fontDialog;
  struct Tray : TrayIcon {
    bool Available() const override { return false; }
    bool SupportsBalloons() const override { return false; }
    void Add(const QImage&, const QString&) override {}
    void Remove() override {}
    bool IsShown() const override { return false; }
    void SetIcon(const QImage&) override {}
    void SetToolTip(const QString&) override {}
    void ShowBalloon(const QString&, const QString&, int, int) override {}
    void SetMenu(const QList<TrayMenuEntry>&, int) override {}
    void PopupMenu() override {}
  } trayIcon;
  struct Arrow : Pointer {
    bool ReplaceArrow(const QString&) override { return false; }
    void RestoreArrow() override {}
    bool IsReplaced() const override { return false; }
  } pointer;
  // Zero means neither down now nor pressed since the last read, so a poll sees no key.
  struct Keys : HotKeys {
    short AsyncKeyState(int) override { return 0; }
  } hotKeys;
  struct Fetch : Downloader {
    bool DownloadFile(const QString&, const QString&) override { return false; }
  } downloader;
  struct Open : Launcher {
    bool OpenUrl(const QString&) override { return false; }
  } launcher;
  // The version reads 0.0.0 and the processor type is 0, the interface's value for unknown. A
  // default QSize is invalid, with width and height -1, so check it before calculating with it.
  struct Machine : SystemInfo {
    OsVersion Version() override { return {}; }
    int ProcessorCount() override { return 1; }
    int ProcessorType() override { return 0; }
    QSize ScreenSize() override { return {}; }
  } systemInfo;
  // Unlike its neighbours this one gives a real answer, the current local time.
  struct Wall : Clock {
    QDateTime Now() override { return QDateTime::currentDateTime(); }
  } clock;
  // The seed is ignored and each draw is 0, which is still inside the promised range [0, 1).
  struct Draw : Random {
    void Seed(quint64) override {}
    double Next() override { return 0; }
  } random;

  // The table refers to members of this object, so it must not be used after the object is gone.
  Platform& Get() { return platform_; }

 private:
  Platform platform_{instanceGuard, clipboard, fileDialog, colourDialog, fontDialog, trayIcon, pointer,
                     hotKeys,       downloader, launcher,   systemInfo,   clock,      random};
};

}  // namespace platform
