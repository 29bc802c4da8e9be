#include "forms/LineBox.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "forms/TextLayout.h"

namespace forms {
namespace {

// The ascent and descent of the faces a text is drawn in, in whole pixels.
struct Extent {
  int ascent = 0;
  int descent = 0;
};

bool ChosenFaceHasAll(const QString& text, const QRawFont& chosen) {
  for (const char32_t c : text.toUcs4())
    if (!QChar::isSpace(c) && !chosen.supportsCharacter(c)) return false;
  return true;
}

// Only a text with characters the chosen face lacks is laid out: the faces
// Qt takes for them may reach higher and lower than the chosen one.
Extent ExtentOf(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  Extent extent{metrics.ascent(), metrics.descent()};
  if (text.isEmpty() || ChosenFaceHasAll(text, QRawFont::fromFont(font))) return extent;
  for (const QString& line : SplitLines(text)) {
    QTextLayout layout(line, font);
    LayOutOneLine(layout);
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QRawFont face = run.rawFont();
      extent.ascent = std::max(extent.ascent, static_cast<int>(std::ceil(face.ascent())));
      extent.descent = std::max(extent.descent, static_cast<int>(std::ceil(face.descent())));
    }
  }
  return extent;
}

// The rows a line's ink takes above and below its baseline (the baseline's
// own row counted below), as Qt draws it: -1 above and below for no ink.
struct InkRows {
  int up = -1;
  int down = -1;
};

InkRows InkOf(const QString& line, const QFont& font, const Extent& extent) {
  if (line.trimmed().isEmpty()) return {};
  QTextLayout layout(line, font);
  const QTextLine laidOut = LayOutOneLine(layout);
  // Room on every side for ink that reaches past the faces' own extent.
  const int margin = extent.ascent + extent.descent;
  const int baseline = 2 * margin;
  QImage image(static_cast<int>(std::ceil(laidOut.naturalTextWidth())) + 2 * margin, 4 * margin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(margin, baseline - laidOut.ascent()));
  }
  InkRows rows;
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    bool inked = false;
    for (int x = 0; x < image.width() && !inked; ++x) inked = qAlpha(pixels[x]) != 0;
    if (!inked) continue;
    if (y < baseline)
      rows.up = std::max(rows.up, baseline - y);
    else
      rows.down = std::max(rows.down, y - baseline);
  }
  return rows;
}

}  // namespace

int LinePitch(const QString& text, const Font& font) {
  const Extent extent = ExtentOf(text, ToQFont(font));
  return std::max(LineHeightPixels(font), extent.ascent + extent.descent);
}

LineBox LaidOutLineBox(const QStringList& lines, const Font& font) {
  const QFont qfont = ToQFont(font);
  const Extent extent = ExtentOf(lines.join(QLatin1Char('\n')), qfont);
  LineBox box;
  box.pitch = std::max(LineHeightPixels(font), extent.ascent + extent.descent);
  // The glyphs stand in the middle of a design line taller than their faces.
  box.baseline = (box.pitch - extent.ascent - extent.descent) / 2 + extent.ascent;
  if (lines.isEmpty()) return box;
  // The first line's ink keeps a clear row above it: its top row lies at
  // least one row below the line's top.
  const InkRows first = InkOf(lines.front(), qfont, extent);
  if (first.up >= 0) box.above = std::max(0, first.up + 1 - box.baseline);
  // The last line's ink keeps a clear row below it: its lowest row lies at
  // least one row above the line's bottom.
  const InkRows last = lines.size() == 1 ? first : InkOf(lines.back(), qfont, extent);
  if (last.down >= 0) box.below = std::max(0, box.baseline + last.down + 2 - box.pitch);
  return box;
}

}  // namespace forms
