#include "forms/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "forms/ControlCanvas.h"
#include "forms/EventGuard.h"
#include "forms/Twips.h"

namespace forms {

// The top-level widget: a self-drawn canvas that also reports closing,
// resizing and activation to its form.
class Form::Window : public ControlCanvas {
 public:
  explicit Window(Form& form) : ControlCanvas(form, nullptr), form_(form) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    const int mode = form_.closeMode_;
    form_.closeMode_ = UnloadByUser;
    if (form_.AcceptClose(mode))
      event->accept();
    else
      event->ignore();
  }
  void resizeEvent(QResizeEvent*) override { form_.SyncFromWindow(); }
  void moveEvent(QMoveEvent*) override { form_.SyncFromWindow(); }
  // A press on the bare window takes the keyboard from a text box, as a
  // press anywhere outside an input does in other programs.
  void mousePressEvent(QMouseEvent* event) override {
    form_.TakeFocus();
    ControlCanvas::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    form_.TakeFocus();
    ControlCanvas::mouseDoubleClickEvent(event);
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) Raise(form_.Name(), "Activate", form_.Activate);
    return ControlCanvas::event(event);
  }

 private:
  Form& form_;
};

Form::Form(const QString& name) : DrawingControl(ControlKind::Form, name, nullptr), drags_(*this), pointer_(*this) {
  window_ = new Window(*this);
  SetBackColor(SysButtonFace);
  SetForeColor(SysButtonText);
  // Until it is shown the form takes the whole free screen, the size it will
  // have maximised, so that start-up lays out by the right numbers. Its
  // frame, not its client area, goes to the screen's corner: a window
  // manager that gives back this place when the window is no longer
  // maximised would otherwise put the title bar above the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window_->move(screen.topLeft());
  window_->resize(screen.size());
  SetVisible(false);
  AttachWidget(window_);
  window_->hide();
  SyncFromWindow();
}

Form::~Form() {
  // Widgets go first (their children with them), then the controls, the
  // newest first, so that every container outlives its children.
  delete window_;
  while (!controls_.empty()) controls_.pop_back();
}

void Form::SetCaption(const QString& caption) {
  caption_ = caption;
  window_->setWindowTitle(caption);
}

void Form::SetIcon(const QIcon& icon) { window_->setWindowIcon(icon); }

int Form::WindowState() const {
  const Qt::WindowStates state = window_->windowState();
  if (state & Qt::WindowMinimized) return WindowMinimized;
  if (state & Qt::WindowMaximized) return WindowMaximized;
  return WindowNormal;
}

void Form::SetWindowState(int state) {
  Qt::WindowStates flags = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == WindowMinimized) flags |= Qt::WindowMinimized;
  if (state == WindowMaximized) flags |= Qt::WindowMaximized;
  window_->setWindowState(flags);
}

void Form::SetVisible(bool value) {
  Control::SetVisible(value);
  if (!value) return;
  // The window asks for the keyboard as it shows: the program shows it at
  // the start and from the tray's menu only, each the user's own doing.
  window_->activateWindow();
  pointer_.Watch(window_->windowHandle());
}

void Form::Close() {
  closeMode_ = UnloadByCode;
  window_->close();
}

void Form::TakeFocus() { window_->setFocus(Qt::OtherFocusReason); }

bool Form::AcceptClose(int mode) {
  int cancel = 0;
  Raise(Name(), "QueryUnload", QueryUnload, cancel, mode);
  if (cancel) return false;
  Raise(Name(), "Unload", Unload, cancel);
  return cancel == 0;
}

void Form::ApplyGeometry() {
  if (syncing_ || !window_) return;
  // Left and Top place the window's frame, as a form's do; Width and Height
  // are the extent the controls are laid out in.
  window_->move(ToPixels(Left()), ToPixels(Top()));
  window_->resize(ToPixels(Width()), ToPixels(Height()));
  FitSurface();
}

void Form::SyncFromWindow() {
  syncing_ = true;
  const QPoint frame = window_->pos();
  const QSize g = window_->size();
  Move(ToTwips(frame.x()), ToTwips(frame.y()), ToTwips(g.width()), ToTwips(g.height()));
  syncing_ = false;
  FitSurface();
  Raise(Name(), "Resize", Resize);
}

void Form::CheckNewName(const QString& name) const {
  if (byName_.count(name) || timers_.count(name) || menus_.count(name) || name == Name())
    throw std::invalid_argument("a control named " + name.toStdString() + " exists already");
}

void Form::Register(std::unique_ptr<Control> control) {
  byName_[control->Name()] = control.get();
  controls_.push_back(std::move(control));
}

Timer& Form::AddTimer(const QString& name) {
  CheckNewName(name);
  return *(timers_[name] = std::make_unique<Timer>(name));
}

PopupMenu& Form::AddMenu(const QString& name) {
  CheckNewName(name);
  return *(menus_[name] = std::make_unique<PopupMenu>(name));
}

Control* Form::Find(const QString& name) const {
  if (name == Name()) return const_cast<Form*>(this);
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Timer& Form::GetTimer(const QString& name) const {
  auto it = timers_.find(name);
  if (it == timers_.end()) throw std::out_of_range("no timer " + name.toStdString());
  return *it->second;
}

PopupMenu& Form::Menu(const QString& name) const {
  auto it = menus_.find(name);
  if (it == menus_.end()) throw std::out_of_range("no menu " + name.toStdString());
  return *it->second;
}

Control& Form::ControlAt(const QPoint& clientPixels) const {
  QWidget* widget = window_->childAt(clientPixels);
  Control* control = widget ? ControlOfWidget(widget) : nullptr;
  return control ? *control : *const_cast<Form*>(this);
}

void Form::RunLoad() { Raise(Name(), "Load", Load); }

}  // namespace forms
