#include "forms/Control.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "forms/DoEvents.h"
#include "forms/DragManager.h"
#include "forms/Error.h"
#include "forms/EventGuard.h"
#include "forms/Form.h"
#include "forms/Twips.h"

namespace forms {
namespace {

const char* const ControlProperty = "forms.control";

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
  }
}

int ButtonsOf(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
         (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
         (modifiers & Qt::AltModifier ? AltMask : 0);
}

// The pointer shapes the program can ask for, by their classic numbers.
struct PointerShape {
  int number;
  Qt::CursorShape shape;
};
constexpr PointerShape PointerShapes[] = {
    {1, Qt::ArrowCursor},      {2, Qt::CrossCursor},    {3, Qt::IBeamCursor},         {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},  {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor},     {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},   {11, Qt::WaitCursor},    {12, Qt::ForbiddenCursor},    {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}, {16, Qt::PointingHandCursor},
};

}  // namespace

Control::Control(ControlKind kind, const QString& name, Control* container)
    : kind_(kind), name_(name), container_(container) {
  if (container_) {
    container_->children_.push_back(this);
    font_ = container_->font_;  // a new control takes its container's font
  }
}

Control::~Control() {
  if (container_) {
    auto& siblings = container_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

Form& Control::ParentForm() const {
  const Control* c = this;
  while (c->container_) c = c->container_;
  return *static_cast<Form*>(const_cast<Control*>(c));
}

QWidget* Control::Widget() const { return widget_; }

bool Control::IsWindowless() const { return kind_ == ControlKind::Label || kind_ == ControlKind::Shape; }

void Control::AttachWidget(QWidget* widget) {
  widget_ = widget;
  widget->setObjectName(name_);
  widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  widget->setMouseTracking(true);
  widget->setFont(ToQFont(font_));
  if (!container_) return;

  // Windowless controls stack below every windowed sibling, above the
  // windowless ones made before them; windowed controls go on top.
  if (IsWindowless()) {
    for (Control* sibling : container_->children_) {
      if (sibling != this && !sibling->IsWindowless() && sibling->widget_) {
        widget->stackUnder(sibling->widget_);
        break;
      }
    }
  } else {
    widget->raise();
  }
  ApplyGeometry();
  widget->setVisible(visible_);
}

void Control::ApplyGeometry() {
  if (!widget_) return;
  const int origin = container_ ? container_->ChildOriginPixels() : 0;
  const int x = ToPixels(left_), y = ToPixels(top_);
  // Edges are rounded, not sizes, so that neighbours meet without gaps.
  const int w = ToPixels(left_ + width_) - x, h = ToPixels(top_ + height_) - y;
  widget_->setGeometry(x + origin, y + origin, std::max(0, w), std::max(0, h));
  NoteChange();
}

void Control::NoteChange() {
  if (!widget_) return;
  if (IsShown()) Pacing::NoteVisibleChange();
  widget_->update();
}

void Control::CheckSize(double value) const {
  if (value < 0) throw Error(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void Control::SetGeometryFields(double left, double top, double width, double height) {
  CheckSize(width);
  CheckSize(height);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

void Control::SetLeft(double value) { SetGeometryFields(value, top_, width_, height_); }
void Control::SetTop(double value) { SetGeometryFields(left_, value, width_, height_); }
void Control::SetWidth(double value) { SetGeometryFields(left_, top_, value, height_); }
void Control::SetHeight(double value) { SetGeometryFields(left_, top_, width_, value); }
void Control::Move(double left, double top) { SetGeometryFields(left, top, width_, height_); }
void Control::Move(double left, double top, double width, double height) {
  SetGeometryFields(left, top, width, height);
}

void Control::SetVisible(bool value) {
  if (visible_ == value) return;
  const bool wasShown = IsShown();
  // A control that disappears gives the keyboard back to its form: Qt would
  // leave it with a hidden text box when no other control can take it.
  if (!value) GiveUpFocus();
  visible_ = value;
  if (widget_) widget_->setVisible(value);
  if (wasShown || IsShown()) Pacing::NoteVisibleChange();
  if (container_ && wasShown != IsShown()) ParentForm().Pointer().ShownChanged();
}

void Control::GiveUpFocus() {
  if (!widget_ || !container_) return;
  // The window's focus child, also while another program is active: the
  // window would give it the keyboard back on its next activation.
  QWidget* focus = widget_->window()->focusWidget();
  if (focus && (focus == widget_ || widget_->isAncestorOf(focus))) ParentForm().TakeFocus();
}

bool Control::IsShown() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool value) {
  enabled_ = value;
  if (widget_) widget_->setEnabled(value);
  NoteChange();
}

void Control::SetToolTipText(const QString& text) {
  toolTip_ = text;
  if (!widget_) return;
  widget_->setToolTip(text);
  // A tip on the screen follows the change at once, as when a handler
  // rewrites it inside a mouse move.
  if (QToolTip::isVisible() && widget_->underMouse()) {
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(QCursor::pos(), text, widget_);
  }
}

void Control::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (!widget_) return;
  const auto* found = std::find_if(std::begin(PointerShapes), std::end(PointerShapes),
                                   [&](const PointerShape& p) { return p.number == pointer; });
  if (found != std::end(PointerShapes))
    widget_->setCursor(found->shape);
  else
    widget_->unsetCursor();  // default, and the custom pointer of the platform
}

void Control::Drag(int action) {
  DragManager& drags = ParentForm().Drags();
  if (action == DragBegin)
    drags.Begin(*this, widget_ ? widget_->mapFromGlobal(QCursor::pos()) : QPoint());
  else if (drags.Source() == this)
    drags.Finish(action == DragEnd);
}

void Control::SetBackColor(Colour colour) {
  backColor_ = colour;
  OnColoursChanged();
}

void Control::SetForeColor(Colour colour) {
  foreColor_ = colour;
  OnColoursChanged();
}

void Control::SetFont(const forms::Font& font) {
  font_ = font;
  if (widget_) widget_->setFont(ToQFont(font_));
  OnFontChanged();
}

void Control::SetFontName(const QString& name) {
  auto f = font_;
  f.Name = name;
  SetFont(f);
}
void Control::SetFontSize(double points) {
  auto f = font_;
  f.Size = points;
  SetFont(f);
}
void Control::SetFontBold(bool value) {
  auto f = font_;
  f.Bold = value;
  SetFont(f);
}
void Control::SetFontItalic(bool value) {
  auto f = font_;
  f.Italic = value;
  SetFont(f);
}
void Control::SetFontUnderline(bool value) {
  auto f = font_;
  f.Underline = value;
  SetFont(f);
}

bool Control::HandleMouseEvent(QMouseEvent* event, QWidget* receiver) {
  const QPointF pixels =
      receiver->mapTo(widget_.data(), event->position()) - QPointF(ChildOriginPixels(), ChildOriginPixels());
  const float x = static_cast<float>(ToTwips(pixels.x()));
  const float y = static_cast<float>(ToTwips(pixels.y()));
  const int shift = ShiftOf(event->modifiers());
  const int button = ButtonOf(event->button());
  const bool left = event->button() == Qt::LeftButton;
  // A move owed to a pointer kept still comes before the next press or
  // release, as it would on the platform the interface was made for.
  if (event->type() == QEvent::MouseMove)
    ParentForm().Pointer().Moved(*receiver);
  else if (event->type() == QEvent::MouseButtonRelease)
    ParentForm().Pointer().DeliverOwed(event->buttons() | event->button());
  else
    ParentForm().Pointer().DeliverOwed(event->buttons() & ~event->button());

  if (left && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    ParentForm().NoteLeftPress(ParentForm().Widget()->mapFromGlobal(event->globalPosition().toPoint()));
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (left && dragMode_ == DragAutomatic) {
        // An automatic drag starts at the press; the control sees no mouse
        // events of its own for it.
        ParentForm().Drags().Begin(*this, receiver->mapTo(widget_.data(), event->position().toPoint()));
        return true;
      }
      if (left && event->type() == QEvent::MouseButtonDblClick) {
        // The second press of a double click: DblClick instead of MouseDown,
        // and no Click at its release.
        leftPressed_ = true;
        doubleClicked_ = true;
        Raise(name_, "DblClick", DblClick);
      } else {
        if (left) {
          leftPressed_ = true;
          doubleClicked_ = false;
        }
        Raise(name_, "MouseDown", MouseDown, button, shift, x, y);
      }
      return false;
    case QEvent::MouseButtonRelease: {
      Raise(name_, "MouseUp", MouseUp, button, shift, x, y);
      if (left && leftPressed_) {
        leftPressed_ = false;
        const bool over =
            widget_ && widget_->rect().contains(receiver->mapTo(widget_.data(), event->position().toPoint()));
        if (over && !doubleClicked_) Raise(name_, "Click", Click);
        doubleClicked_ = false;
      }
      return false;
    }
    case QEvent::MouseMove:
      Raise(name_, "MouseMove", MouseMove, ButtonsOf(event->buttons()), shift, x, y);
      return false;
    default: return false;
  }
}

Control* ControlOfWidget(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant v = w->property(ControlProperty);
    if (v.isValid()) return static_cast<Control*>(v.value<void*>());
  }
  return nullptr;
}

}  // namespace forms
