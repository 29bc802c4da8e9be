#pragma once
// The base of every control: name, container, geometry in twips, the control's
// own Visible flag, colours, font, tool tip, pointer, drag mode and the mouse
// and drag events.

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "forms/Colour.h"
#include "forms/Font.h"

class QWidget;
class QMouseEvent;
class QPainter;

namespace forms {

class Form;

enum class ControlKind { Form, Label, PictureBox, Frame, TextBox, HScrollBar, Shape };

// Mouse buttons and shift keys as the handlers receive them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

// Drag modes and the states of a drag-over.
inline constexpr int DragManual = 0;
inline constexpr int DragAutomatic = 1;
inline constexpr int DragEnter = 0;
inline constexpr int DragLeave = 1;
inline constexpr int DragOverState = 2;

// Actions of Control::Drag.
inline constexpr int DragCancel = 0;
inline constexpr int DragBegin = 1;
inline constexpr int DragEnd = 2;

class Control {
 public:
  using MouseHandler = std::function<void(int Button, int Shift, float X, float Y)>;
  using DragOverHandler = std::function<void(Control& Source, float X, float Y, int State)>;
  using DragDropHandler = std::function<void(Control& Source, float X, float Y)>;

  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Control* Container() const { return container_; }
  Form& ParentForm() const;
  QWidget* Widget() const;
  const std::vector<Control*>& Children() const { return children_; }

  // Labels and shapes are drawn on their container; the other kinds are
  // windows of their own and always lie above them.
  bool IsWindowless() const;

  // Geometry, in twips, kept exactly as assigned.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  virtual void SetLeft(double value);
  virtual void SetTop(double value);
  virtual void SetWidth(double value);
  virtual void SetHeight(double value);
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);

  // The control's own flag: true even while a container is hidden.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  // Shown on the screen: this control and all its containers are visible.
  bool IsShown() const;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  const QString& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& text);

  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);

  int DragMode() const { return dragMode_; }
  void SetDragMode(int mode) { dragMode_ = mode; }
  // Begins, ends (with a drop) or cancels a drag of this control by code.
  void Drag(int action = DragBegin);

  Colour BackColor() const { return backColor_; }
  virtual void SetBackColor(Colour colour);
  Colour ForeColor() const { return foreColor_; }
  virtual void SetForeColor(Colour colour);

  const forms::Font& Font() const { return font_; }
  virtual void SetFont(const forms::Font& font);
  void SetFontName(const QString& name);
  void SetFontSize(double points);
  void SetFontBold(bool value);
  void SetFontItalic(bool value);
  void SetFontUnderline(bool value);

  // Events. X and Y are twips inside this control.
  std::function<void()> Click;
  std::function<void()> DblClick;
  MouseHandler MouseDown;
  MouseHandler MouseUp;
  MouseHandler MouseMove;
  DragOverHandler DragOver;
  DragDropHandler DragDrop;
  // Tells a drag's source that its drag has ended, wherever and however.
  std::function<void()> DragEnded;

  // Where the children's origin lies inside this control's widget, in pixels.
  virtual int ChildOriginPixels() const { return 0; }

  // Mouse input from the widget (or an event filter on it); returns true when
  // the event was used up (a drag started on it).
  bool HandleMouseEvent(QMouseEvent* event, QWidget* receiver);

  // Draws the control into its own widget (self-drawn kinds only).
  virtual void Paint(QPainter& painter) { (void)painter; }

 protected:
  Control(ControlKind kind, const QString& name, Control* container);

  // Each kind makes its widget in its constructor and hands it over here.
  void AttachWidget(QWidget* widget);
  virtual void ApplyGeometry();
  // Repaints the control and tells the pacing of DoEvents that something
  // visible changed.
  void NoteChange();
  virtual void OnFontChanged() { NoteChange(); }
  virtual void OnColoursChanged() { NoteChange(); }
  void SetGeometryFields(double left, double top, double width, double height);

 private:
  void CheckSize(double value) const;
  // Hands the keyboard to the form when this control or one inside it has it.
  void GiveUpFocus();

  ControlKind kind_;
  QString name_;
  Control* container_;
  std::vector<Control*> children_;
  QPointer<QWidget> widget_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  QString toolTip_;
  int mousePointer_ = 0;
  int dragMode_ = DragManual;
  Colour backColor_ = SysButtonFace;
  Colour foreColor_ = SysButtonText;
  forms::Font font_;
  bool leftPressed_ = false;
  bool doubleClicked_ = false;
};

// The control whose widget is (or contains) this widget, or nullptr.
Control* ControlOfWidget(QWidget* widget);

}  // namespace forms
