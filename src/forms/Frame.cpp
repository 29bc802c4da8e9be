/*
 * Draws a captioned, etched box on its own canvas; setters store state and call NoteChange, and
 * Paint redraws everything from that state.
 */
#include "forms/Frame.h"

#include <QPainter>
#include <QWidget>

#include "forms/ControlCanvas.h"

namespace forms {

Frame::Frame(const QString& name, Control& container) : Control(ControlKind::Frame, name, &container) {
  auto* canvas = new ControlCanvas(*this, container.Widget());
  // Relies on Paint filling the whole widget first, as Qt then clears nothing beneath it.
  canvas->setAttribute(Qt::WA_OpaquePaintEvent);
  AttachWidget(canvas);
}

void Frame::SetCaption(const QString& caption) {
  caption_ = caption;
  NoteChange();
}

void Frame::SetBorderStyle(int style) {
  borderStyle_ = style;
  NoteChange();
}

void Frame::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  painter.fillRect(area, ToQColor(BackColor()));
  const QFont font = ToQFont(Font());
  const QFontMetrics metrics(font);
  const int lineHeight = LineHeightPixels(Font());
  if (borderStyle_ != 0) {
    // The etched line runs through the middle of the caption's line.
    const QRect box = area.adjusted(0, lineHeight / 2, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
    // drawRect reaches one pixel past the rectangle's size, so the -2 above keeps this shifted
    // copy on the widget's last row and column.
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1));
  }
  if (caption_.isEmpty()) return;
  const int width = metrics.horizontalAdvance(caption_);
  // Must follow the border: it cuts a gap in the line, two pixels beyond the text on each side.
  painter.fillRect(QRect(6, 0, width + 4, lineHeight), ToQColor(BackColor()));
  painter.setFont(font);
  painter.setPen(Enabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour(17)));
  painter.drawText(QPoint(8, (lineHeight - metrics.height()) / 2 + metrics.ascent()), caption_);
}

}  // namespace forms
