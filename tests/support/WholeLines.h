#pragma once
// What a label shows as Qt itself draws its lines: the reference the text
// windows' drawing from kept words is held to, pixel for pixel.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStringList>
#include <QTextLayout>
#include <functional>
#include <optional>

#include "forms/Font.h"
#include "forms/Label.h"
#include "forms/TextLayout.h"

namespace support {

// What a label in `font` shows: its lines one under another at the design
// line height on `back`, each drawn by `drawLine` on its baseline in `fore`.
// The lines stand `inset` pixels inside the label's edges; a `frame` colour
// paints that ring first, as a frame laid over the label shows it, and the
// lines are drawn over it whole, so that a glyph reaching into the ring shows
// where the frame would cover it. Lines kept a `clearance` of clear pixels
// from that ring start that much further right.
inline QImage ExpectedLines(const QSize& size, qreal pixelRatio, const forms::Font& font, const QStringList& lines,
                            const std::function<void(QPainter&, const QString&, const QFontMetrics&, int)>& drawLine,
                            const QColor& back = Qt::white, const QColor& fore = Qt::black, int inset = 0,
                            const std::optional<QColor>& frame = std::nullopt, int clearance = 0) {
  QPixmap expected(size);
  expected.setDevicePixelRatio(pixelRatio);
  expected.fill(back);
  QPainter painter(&expected);
  if (frame) {
    const QRect whole(QPoint(0, 0), size / pixelRatio);
    const QRegion ring = QRegion(whole).subtracted(whole.adjusted(inset, inset, -inset, -inset));
    for (const QRect& r : ring) painter.fillRect(r, *frame);
  }
  painter.translate(inset + clearance, inset);
  const QFont qfont = forms::ToQFont(font);
  const QFontMetrics metrics(qfont);
  painter.setFont(qfont);
  painter.setPen(fore);
  const int lineHeight = forms::LineHeightPixels(font);
  const int baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
  int y = 0;
  for (const QString& line : lines) {
    drawLine(painter, line, metrics, y + baseline);
    y += lineHeight;
  }
  painter.end();
  return expected.toImage();
}

// Draws one line of a label as Qt lays out the whole line: left-aligned as
// drawText draws it, otherwise shaped left to right and placed by its width.
// A line kept inside its area with its ink is moved, where its place would
// take the ink of an end letter (its side bearing below zero) beyond the
// area, just far enough to bring it inside.
inline void DrawWholeLine(QPainter& painter, const QString& line, const QFont& font, int alignment, int areaWidth,
                          int baseline, bool inkInside = false) {
  auto keep = [&](int x, int width) {
    if (!inkInside) return x;
    const auto [left, right] = forms::EndOverhangs(line, QFontMetrics(font));
    return std::max(left, std::min(x, areaWidth - width - right));
  };
  if (alignment == forms::AlignLeft) {
    painter.drawText(QPoint(keep(0, QFontMetrics(font).horizontalAdvance(line)), baseline), line);
    return;
  }
  QTextLayout layout(line, font, painter.device());
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine shaped = layout.createLine();
  layout.endLayout();
  const int width = qRound(shaped.naturalTextWidth());
  const int x = alignment == forms::AlignRight ? areaWidth - width : (areaWidth - width) / 2;
  layout.draw(&painter, QPointF(keep(x, width), baseline - shaped.ascent()));
}

}  // namespace support
