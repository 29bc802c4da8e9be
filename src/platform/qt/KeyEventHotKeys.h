#pragma once
// Escape and Space as the program's hot-key timer polls them. Qt gives no
// system-wide key state, so an application event filter watches the key
// presses that reach the program's main window while it is the active window,
// and latches them until the next read. Keys typed into a text input are the
// input's own and are not latched, and so are the keys of a popup menu, a
// combo box's list or a dialog, which leave the main window active (a
// popup) or come while it waits (a modal dialog).

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/HotKeys.h"

namespace platform {

class KeyEventHotKeys : public QObject, public HotKeys {
 public:
  // window: the window whose keys count; null means any active window of
  // this program. isActive, when given, replaces the check that the watched
  // window is the active one.
  explicit KeyEventHotKeys(QWidget* window = nullptr, std::function<bool()> isActive = {});
  ~KeyEventHotKeys() override;

  void Watch(QWidget* window);

  // High bit while the key is down, low bit when it was pressed since the
  // previous read of that key (which this read clears).
  short AsyncKeyState(int virtualKey) override;
  bool AnythingToRead() const override;
  void SetWake(std::function<void()> wake) override { wake_ = std::move(wake); }

  // Whether a widget takes typed text, so that the keys are its own.
  static bool IsTextInput(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct KeyState {
    bool down = false;
    bool pressed = false;
    // The press under way was offered to another window than the watched
    // one (a popup, a dialog) as a shortcut: it is that window's key.
    bool othersPress = false;
    // The press is being offered as a shortcut; it has not come yet.
    bool beginning = false;
  };
  KeyState* StateOf(int qtKey);
  bool WindowIsActive() const;
  // Whether a key the filter sees at `receiver` is meant for the watched
  // window itself: no popup or other modal window has the keyboard, and the
  // receiver is that window or one of its widgets.
  bool KeyIsTheWindows(const QObject* receiver) const;
  void ReleaseAll();

  QPointer<QWidget> window_;
  std::function<bool()> isActive_;
  KeyState escape_;
  KeyState space_;
  std::function<void()> wake_;
};

}  // namespace platform
