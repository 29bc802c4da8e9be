/*
 * Turns table rows into a form's controls and timers. BuildControls takes the rows in order, finds
 * each row's container by name on the form, has Make create the control with the settings peculiar
 * to its kind, and then applies what the kinds share. Row order matters: a container must come
 * before its children, and a later windowed control is raised over its earlier siblings.
 */
#include "forms/ControlTable.h"

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/HScrollBar.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"

namespace forms {
namespace {

QString Text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

Control& Make(Form& form, const ControlDef& d, Control& container) {
  const QString name = QString::fromLatin1(d.Name);
  switch (d.Kind) {
    case ControlKind::Label: {
      auto& label = form.Add<Label>(name, container);
      // A negative style keeps the control's own default, because 0 is a value a row can set;
      // colours use Unset in the same way.
      if (d.BackStyle >= 0) label.SetBackStyle(d.BackStyle);
      label.SetAlignment(d.Alignment);
      if (d.BorderStyle >= 0) label.SetBorderStyle(d.BorderStyle);
      return label;
    }
    case ControlKind::PictureBox: {
      auto& box = form.Add<PictureBox>(name, container);
      if (d.BorderStyle >= 0) box.SetBorderStyle(d.BorderStyle);
      if (d.ScaleMode) box.SetScaleMode(d.ScaleMode);
      box.SetAutoSize(d.AutoSize);
      return box;
    }
    case ControlKind::Frame: {
      auto& frame = form.Add<Frame>(name, container);
      if (d.BorderStyle >= 0) frame.SetBorderStyle(d.BorderStyle);
      return frame;
    }
    case ControlKind::TextBox: {
      auto& box = form.Add<TextBox>(name, container, d.MultiLine);
      if (d.PasswordChar) box.SetPasswordChar(Text(d.PasswordChar));
      return box;
    }
    case ControlKind::HScrollBar: return form.Add<HScrollBar>(name, container);
    case ControlKind::Shape: {
      auto& shape = form.Add<Shape>(name, container);
      shape.SetFigure(static_cast<ShapeKind>(d.Figure));
      if (d.BackStyle >= 0) shape.SetBackStyle(d.BackStyle);
      if (d.FillColor != Unset) shape.SetFillColor(d.FillColor);
      if (d.BorderColor != Unset) shape.SetBorderColor(d.BorderColor);
      if (d.FillStyle >= 0) shape.SetFillStyle(d.FillStyle);
      return shape;
    }
    case ControlKind::Form: break;
  }
  // Reached by a row of kind Form, which the switch lets through.
  throw std::invalid_argument("a control table row cannot make a form");
}

}  // namespace

void BuildControls(Form& form, std::span<const ControlDef> controls, std::span<const TimerDef> timers) {
  for (const ControlDef& d : controls) {
    // A null container name means the form itself. An unknown name ends the build with an
    // exception, and nothing here removes the controls already made.
    Control* container = d.Container ? form.Find(QString::fromLatin1(d.Container)) : &form;
    if (!container)
      throw std::invalid_argument(std::string("container ") + d.Container + " of " + d.Name + " is not made yet");
    Control& c = Make(form, d, *container);
    // A new control starts with its container's font. Inside a bold 12-point container, a row with
    // size 8 and Bold false becomes regular 8-point, but one with size 0 and Bold false stays bold
    // 12-point.
    if (d.FontSize > 0) {
      Font font = c.Font();
      font.Size = d.FontSize;
      font.Bold = d.Bold;
      c.SetFont(font);
    } else if (d.Bold) {
      c.SetFontBold(true);
    }
    if (d.BackColor != Unset) c.SetBackColor(d.BackColor);
    if (d.ForeColor != Unset) c.SetForeColor(d.ForeColor);
    if (d.Kind == ControlKind::Label) {
      auto& label = static_cast<Label&>(c);
      label.SetAutoSize(d.AutoSize);
    }
    // A negative width or height in the row throws here.
    c.Move(d.Left, d.Top, d.Width, d.Height);
    if (d.Kind == ControlKind::Label) static_cast<Label&>(c).SetCaption(Text(d.Caption));
    if (d.Kind == ControlKind::Frame) static_cast<Frame&>(c).SetCaption(Text(d.Caption));
    if (d.ToolTip) c.SetToolTipText(Text(d.ToolTip));
    c.SetDragMode(d.DragMode);
    c.SetEnabled(d.Enabled);
    c.SetVisible(d.Visible);
  }
  for (const TimerDef& t : timers) {
    Timer& timer = form.AddTimer(QString::fromLatin1(t.Name));
    timer.SetInterval(t.Interval);
    timer.SetEnabled(t.Enabled);
  }
}

}  // namespace forms
