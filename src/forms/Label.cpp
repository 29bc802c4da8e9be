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

void Label::SetTextInset(int pixels) {
  if (pixels == textInset_) return;
  textInset_ = pixels;
  FitToCaption();
  NoteChange();
}

int Label::LineWidthPixels() const { return ToPixels(Width()) - 2 * textInset_; }

double Label::TextRoomHeight() const { return ToTwips(2 * textInset_); }

void Label::OnFontChanged() {
  FitToCaption();
  NoteChange();
}

QStringList Label::Lines() const {
  if (Wraps()) return WrapLines(caption_, ToQFont(Font()), LineWidthPixels(), LineFit());
  return SplitLines(caption_);
}

void Label::FitToCaption() {
  if (!autoSize_) return;
  const QStringList lines = Lines();
  const int lineHeight = LineHeightPixels(Font());
  const int room = 2 * textInset_;
  const double height = ToTwips(lineHeight * std::max<qsizetype>(1, lines.size()) + room);
  if (wordWrap_) {
    SetHeight(height);
    return;
  }
  // An empty caption has no width, and so takes no click.
  Move(Left(), Top(), caption_.isEmpty() ? 0 : ToTwips(WidestLine(lines, ToQFont(Font())) + room), height);
}

void Label::Paint(QPainter& painter) {
  const QRect whole = Widget()->rect();
  if (backStyle_ == Opaque) painter.fillRect(whole, ToQColor(BackColor()));
  if (borderStyle_ != 0) {
    painter.setPen(Qt::black);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
  }
  // The lines stand inside the room kept clear at the edges.
  const QRect area = whole.adjusted(textInset_, textInset_, -textInset_, -textInset_);
  const QFont font = ToQFont(Font());
  const QFontMetrics metrics(font);
  painter.setFont(font);
  painter.setPen(Enabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour(17)));
  const int lineHeight = LineHeightPixels(Font());
  // The design line is taller than the substitute face's own: centre the
  // glyphs in it.
  const int baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
  int y = area.top();
  // Inside a kept room a line is moved, where its place would take the ink
  // of an end glyph beyond the room, just far enough to keep it inside.
  auto place = [&](const QString& line, int x, int width) {
    if (textInset_ == 0) return x;
    const auto [left, right] = EndOverhangs(line, metrics);
    return std::max(left, std::min(x, area.width() - width - right));
  };
  auto draw = [&](const ShapedLine& shaped) {
    const QString& line = shaped.Text();
    if (shaped.Usable()) {
      // Drawn from its words shaped on earlier paints.
      const int width = shaped.Width();
      const int x = alignment_ == AlignLeft    ? 0
                    : alignment_ == AlignRight ? area.width() - width
                                               : (area.width() - width) / 2;
      shaped.Draw(painter, QPointF(area.left() + place(line, x, width), y + baseline));
    } else if (alignment_ == AlignLeft) {
      const int x = textInset_ == 0 ? 0 : place(line, 0, metrics.horizontalAdvance(line));
      painter.drawText(QPoint(area.left() + x, y + baseline), line);
    } else {
      // A line that is not left-aligned is shaped once, both to measure it
      // for its place and to draw it.
      QTextLayout layout(line, font, painter.device());
      layout.setCacheEnabled(true);  // else the shaping is dropped after the layout
      const QTextLine laidOut = LayOutOneLine(layout);
      const int width = qRound(laidOut.naturalTextWidth());
      const int x = alignment_ == AlignRight ? area.width() - width : (area.width() - width) / 2;
      layout.draw(&painter, QPointF(area.left() + place(line, x, width), y + baseline - laidOut.ascent()));
    }
    y += lineHeight;
    return y < area.top() + area.height();
  };
  if (Wraps()) {
    // The lines come with the words their wrapping met.
    for (const ShapedLine& line : WrapShapedLines(caption_, font, LineWidthPixels(), LineFit()))
      if (!draw(line)) break;
  } else {
    for (const QString& line : SplitLines(caption_))
      if (!draw(ShapedLine(line, font))) break;
  }
}

}  // namespace forms
