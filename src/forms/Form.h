#pragma once
// A top-level window and the owner of its controls, timers and popup menus.
// Its client area is a persistent drawing surface. Width and Height are the
// client area's extent in twips, the numbers the program lays out by.

#include <QIcon>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "forms/DragManager.h"
#include "forms/DrawingControl.h"
#include "forms/PopupMenu.h"
#include "forms/StillPointer.h"
#include "forms/Timer.h"

namespace forms {

inline constexpr int WindowNormal = 0;
inline constexpr int WindowMinimized = 1;
inline constexpr int WindowMaximized = 2;

// Why a form is being closed, as QueryUnload hears it.
inline constexpr int UnloadByUser = 0;
inline constexpr int UnloadByCode = 1;

class Form : public DrawingControl {
 public:
  explicit Form(const QString& name);
  ~Form() override;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  void SetIcon(const QIcon& icon);

  int WindowState() const;
  void SetWindowState(int state);
  void SetVisible(bool value) override;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Closes the window from code: QueryUnload and Unload may still cancel.
  void Close();
  // The window itself takes the keyboard from whatever control holds it, so
  // that no text box keeps the keys once it is hidden or the user pressed on
  // the bare window.
  void TakeFocus();

  // Makes a control of kind T in a container of this form.
  template <class T, class... Args>
  T& Add(const QString& name, Control& container, Args&&... args) {
    CheckNewName(name);
    auto control = std::make_unique<T>(name, container, std::forward<Args>(args)...);
    T& result = *control;
    Register(std::move(control));
    return result;
  }
  Timer& AddTimer(const QString& name);
  PopupMenu& AddMenu(const QString& name);

  Control* Find(const QString& name) const;
  template <class T>
  T& Get(const QString& name) const {
    auto* control = dynamic_cast<T*>(Find(name));
    if (!control) throw std::out_of_range("no control " + name.toStdString() + " of that kind");
    return *control;
  }
  Timer& GetTimer(const QString& name) const;
  PopupMenu& Menu(const QString& name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // The control that the mouse reaches at a point of the client area
  // (pixels): the topmost shown control there, or the form itself.
  Control& ControlAt(const QPoint& clientPixels) const;

  DragManager& Drags() { return drags_; }
  // The moves owed to a pointer that has not moved while what lies under it
  // changed.
  StillPointer& Pointer() { return pointer_; }
  // Where the left button was last pressed on the window (client pixels),
  // the second press of a double click too.
  QPoint LastPress() const { return lastPress_; }
  void NoteLeftPress(const QPoint& clientPixels) { lastPress_ = clientPixels; }

  // Raises Load (the program's start-up runs in it).
  void RunLoad();

  std::function<void()> Load;
  std::function<void()> Activate;
  std::function<void()> Resize;
  std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
  std::function<void(int& Cancel)> Unload;

 protected:
  void ApplyGeometry() override;

 private:
  class Window;
  friend class Window;
  void CheckNewName(const QString& name) const;
  void Register(std::unique_ptr<Control> control);
  void SyncFromWindow();
  bool AcceptClose(int mode);

  Window* window_;
  QString caption_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<QString, Control*> byName_;
  std::map<QString, std::unique_ptr<Timer>> timers_;
  std::map<QString, std::unique_ptr<PopupMenu>> menus_;
  DragManager drags_;
  StillPointer pointer_;
  QPoint lastPress_;
  bool syncing_ = false;
  int closeMode_ = UnloadByUser;
};

}  // namespace forms
