#include "forms/Label.h"

#include <QPainter>
#include <QWidget>

#include "forms/ControlCanvas.h"
#include "forms/TextLayout.h"
#include "forms/Twips.h"

namespace forms {

Label::Label(const QString& name, Control& container) : Control(ControlKind::Label, name, &container) {
  AttachWidget(new ControlCanvas(*this, container.Widget()));
}

void Label::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  FitToCaption();
  NoteChange();
}

void Label::SetBackStyle(int style) {
  backStyle_ = style;
  NoteChange();
}

void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  NoteChange();
}

void Label::SetAutoSize(bool value) {
  autoSize_ = value;
  FitToCaption();
}

void Label::SetWordWrap(bool value) {
  wordWrap_ = value;
  FitToCaption();
  NoteChange();
}

void Label::SetBorderStyle(int style) {
  borderStyle_ = style;
  NoteChange();
}

void Label::OnFontChanged() {
  FitToCaption();
  NoteChange();
}

QStringList Label::Lines() const {
  const QFontMetrics metrics(ToQFont(Font()));
  // Without AutoSize a label wraps its words at its width; with AutoSize it
  // wraps only when WordWrap asks it to grow downwards instead of sideways.
  if (!autoSize_ || wordWrap_) return WrapLines(caption_, metrics, ToPixels(Width()));
  return SplitLines(caption_);
}

void Label::FitToCaption() {
  if (!autoSize_) return;
  const QStringList lines = Lines();
  const int lineHeight = LineHeightPixels(Font());
  const double height = ToTwips(lineHeight * std::max<qsizetype>(1, lines.size()));
  if (wordWrap_) {
    SetHeight(height);
    return;
  }
  // An empty caption has no width, and so takes no click.
  const QFontMetrics metrics(ToQFont(Font()));
  Move(Left(), Top(), caption_.isEmpty() ? 0 : ToTwips(WidestLine(lines, metrics)), height);
}

void Label::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  if (backStyle_ == Opaque) painter.fillRect(area, ToQColor(BackColor()));
  if (borderStyle_ != 0) {
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
  const QFont font = ToQFont(Font());
  const QFontMetrics metrics(font);
  painter.setFont(font);
  painter.setPen(Enabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour(17)));
  const int lineHeight = LineHeightPixels(Font());
  // The design line is taller than the substitute face's own: centre the
  // glyphs in it.
  const int baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
  int y = 0;
  for (const QString& line : Lines()) {
    const int width = metrics.horizontalAdvance(line);
    int x = 0;
    if (alignment_ == AlignRight) x = area.width() - width;
    if (alignment_ == AlignCenter) x = (area.width() - width) / 2;
    painter.drawText(QPoint(x, y + baseline), line);
    y += lineHeight;
    if (y >= area.height()) break;
  }
}

}  // namespace forms
