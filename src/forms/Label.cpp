#include "forms/Label.h"

#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include "forms/ControlCanvas.h"
#include "forms/ShapedWords.h"
#include "forms/TextLayout.h"
#include "forms/Twips.h"

namespace forms {

Label::Label(const QString& name, Control& container) : Control(ControlKind::Label, name, &container) {
  AttachWidget(new ControlCanvas(*this, container.Widget()));
  MarkOpaque();
}

void Label::MarkOpaque() {
  // An opaque label paints every pixel of its own: what lies beneath it
  // need not be painted first.
  if (Widget()) Widget()->setAttribute(Qt::WA_OpaquePaintEvent, backStyle_ == Opaque);
}

void Label::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  FitToCaption();
  NoteChange();
}

void Label::SetBackStyle(int style) {
  backStyle_ = style;
  MarkOpaque();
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
  if (Wraps()) return WrapLines(caption_, ToQFont(Font()), ToPixels(Width()));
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
  Move(Left(), Top(), caption_.isEmpty() ? 0 : ToTwips(WidestLine(lines, ToQFont(Font()))), height);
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
  auto draw = [&](const ShapedLine& shaped) {
    const QString& line = shaped.Text();
    if (shaped.Usable()) {
      // Drawn from its words shaped on earlier paints.
      const int width = shaped.Width();
      const int x = alignment_ == AlignLeft    ? 0
                    : alignment_ == AlignRight ? area.width() - width
                                               : (area.width() - width) / 2;
      shaped.Draw(painter, QPointF(x, y + baseline));
    } else if (alignment_ == AlignLeft) {
      painter.drawText(QPoint(0, y + baseline), line);
    } else {
      // A line that is not left-aligned is shaped once, both to measure it
      // for its place and to draw it.
      QTextLayout layout(line, font, painter.device());
      layout.setCacheEnabled(true);  // else the shaping is dropped after the layout
      const QTextLine laidOut = LayOutOneLine(layout);
      const int width = qRound(laidOut.naturalTextWidth());
      const int x = alignment_ == AlignRight ? area.width() - width : (area.width() - width) / 2;
      layout.draw(&painter, QPointF(x, y + baseline - laidOut.ascent()));
    }
    y += lineHeight;
    return y < area.height();
  };
  if (Wraps()) {
    // The lines come with the words their wrapping met.
    for (const ShapedLine& line : WrapShapedLines(caption_, font, ToPixels(Width())))
      if (!draw(line)) break;
  } else {
    for (const QString& line : SplitLines(caption_))
      if (!draw(ShapedLine(line, font))) break;
  }
}

}  // namespace forms
