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

int Label::LineWidthPixels() const { return ToPixels(Width()) - 2 * (textInset_ + InkClearance()); }

double Label::TextRoomHeight() const { return ToTwips(2 * textInset_); }

void Label::OnFontChanged() {
  FitToCaption();
  NoteChange();
}

QStringList Label::Lines() const { return LinesOf(caption_); }

QStringList Label::LinesOf(const QString& caption) const {
  if (Wraps()) return WrapLines(caption, ToQFont(Font()), LineWidthPixels(), LineFit());
  return SplitLines(caption);
}

LineBox Label::BoxOf(const QStringList& lines) const {
  if (textInset_ == 0) {
    // Without a kept room the lines stand at the design line, as drawn.
    const QFontMetrics metrics(ToQFont(Font()));
    const int pitch = LineHeightPixels(Font());
    return LineBox{pitch, (pitch - metrics.height()) / 2 + metrics.ascent(), 0, 0};
  }
  // Closing empty lines show nothing: the last line with ink counts.
  QStringList shown = lines;
  while (shown.size() > 1 && shown.back().isEmpty()) shown.removeLast();
  if (shown != boxLines_ || Font() != boxFont_ || box_.pitch == 0) {
    boxLines_ = shown;
    boxFont_ = Font();
    box_ = LaidOutLineBox(shown, Font());
  }
  return box_;
}

LineBox Label::Box() const { return BoxOf(Lines()); }

double Label::HeightFor(const QString& caption) const {
  QStringList lines = LinesOf(caption);
  // A closing line break adds no line that shows anything.
  while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return ToTwips(BoxOf(lines).HeightOf(lines.size()) + 2 * textInset_);
}

void Label::FitToCaption() {
  if (!autoSize_) return;
  const QStringList lines = Lines();
  const int room = 2 * textInset_;
  const double height = ToTwips(BoxOf(lines).HeightOf(lines.size()) + room);
  if (wordWrap_) {
    SetHeight(height);
    return;
  }
  // An empty caption has no width, and so takes no click.
  const int sides = 2 * (textInset_ + InkClearance());
  Move(Left(), Top(), caption_.isEmpty() ? 0 : ToTwips(WidestLine(lines, ToQFont(Font())) + sides), height);
}

void Label::Paint(QPainter& painter) {
  const QRect whole = Widget()->rect();
  if (backStyle_ == Opaque) painter.fillRect(whole, ToQColor(BackColor()));
  if (borderStyle_ != 0) {
    painter.setPen(Qt::black);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
  }
  // The lines stand inside the room kept clear at the edges, their ink a
  // clear pixel further in.
  const int side = textInset_ + InkClearance();
  const QRect area = whole.adjusted(side, textInset_, -side, -textInset_);
  const QFont font = ToQFont(Font());
  const QFontMetrics metrics(font);
  painter.setFont(font);
  painter.setPen(Enabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour(17)));
  const LineBox box = Box();
  const int lineHeight = box.pitch;
  const int baseline = box.baseline;
  int y = area.top() + box.above;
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
