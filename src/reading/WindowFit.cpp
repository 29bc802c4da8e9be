// How much of a window's text the text window can show. The line rule sizes
// the windows for a portion without line breaks; a real text with line
// breaks, or laid out one character per line, needs more lines than that.
// So the windows grow to the lines their text really lays out into, up to
// the free area beside the task panel, and a window's text that would not
// fit even then is cut back to its last word end that fits: the rest opens
// the next window, as the tail cut off at the last space does. The flat
// window's lines stand inside the room its frame takes at its edges.

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "forms/Font.h"
#include "forms/LineBox.h"
#include "forms/TextLayout.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace reading {

namespace {

// The gap kept around the rotated text inside the tilted window.
constexpr double TiltedMargin = 120;

// The number of lines `text` is drawn in at `widthPixels` in `font`; a
// closing line break adds no line that shows anything.
qsizetype LaidOutLines(const QString& text, const forms::Font& font, int widthPixels,
                       forms::Fit fit = forms::Fit::Advance) {
  QStringList lines = forms::WrapLines(text, forms::ToQFont(font), widthPixels, fit);
  while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines.size();
}

double LineHeight(const forms::Font& font) { return forms::ToTwips(forms::LineHeightPixels(font)); }

// The number of lines `text` is drawn in by `label`, inside its kept room.
qsizetype LaidOutLines(const QString& text, const forms::Label& label) {
  return LaidOutLines(text, label.Font(), label.LineWidthPixels(), label.LineFit());
}

bool IsLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Where a window's text may be cut: after a word end (a space or a line
// break), or else after any character, never inside a CR LF pair or a
// surrogate pair.
QList<qsizetype> CutPlaces(const QString& text, bool wordEndsOnly) {
  QList<qsizetype> places;
  for (qsizetype k = 1; k < text.size(); ++k) {
    const QChar before = text[k - 1], after = text[k];
    if (before == QLatin1Char('\r') && after == QLatin1Char('\n')) continue;
    if (after.isLowSurrogate()) continue;
    if (!wordEndsOnly || before == QLatin1Char(' ') || IsLineBreak(before)) places << k;
  }
  return places;
}

}  // namespace

double Reading::FreeAreaWidth() const { return form.Width() - form.Picture1.Width() - 360; }

double Reading::FreeAreaHeight() const { return form.Height() - 240; }

QString Reading::FlatCaption(const QString& window) const {
  const QString shown = ReverseDirection ? Reversed(window) : window;
  return VerticalPosition ? MakeVerticalText(shown) : shown;
}

double Reading::FlatHeightFor(const QString& caption) const {
  const forms::Label& label = form.Label19;
  // The lines as the glyphs laid out for them stand, and the room.
  return std::max(label.HeightFor(caption), std::min(LineRuleHeight + label.TextRoomHeight(), FreeAreaHeight()));
}

double Reading::TiltedCanvasLimit() const {
  // Turned by any angle, the canvas needs a square as wide as its diagonal.
  const double side = std::min(FreeAreaWidth(), FreeAreaHeight()) - TiltedMargin;
  const double width = form.Picture28.Width();
  return side > width ? std::sqrt(side * side - width * width) : 0;
}

double Reading::CanvasHeightFor(const QString& text) const {
  const forms::PictureBox& canvas = form.Picture28;
  const double needed = LaidOutLines(text, canvas.Font(), forms::ToPixels(canvas.Width())) * LineHeight(canvas.Font());
  return std::max(needed, std::min(LineRuleHeight, TiltedCanvasLimit()));
}

bool Reading::WindowHolds(const QString& window) const {
  if (TiltedText) {
    const forms::PictureBox& canvas = form.Picture28;
    const QString text = ReverseDirection ? Reversed(window) : window;
    return LaidOutLines(text, canvas.Font(), forms::ToPixels(canvas.Width())) <= LinesAllowed(text);
  }
  const forms::Label& label = form.Label19;
  return LaidOutLines(FlatCaption(window), label) <= LinesAllowed(window);
}

qsizetype Reading::LinesAllowed(const QString& window) const {
  if (TiltedText) {
    const double line = LineHeight(form.Picture28.Font());
    return std::max<qsizetype>(1, static_cast<qsizetype>(TiltedCanvasLimit() / line));
  }
  // The flat window's lines are as tall as the faces that draw this text.
  const forms::Label& label = form.Label19;
  const double line = forms::ToTwips(forms::LinePitch(window, label.Font()));
  return std::max<qsizetype>(1, static_cast<qsizetype>((FreeAreaHeight() - label.TextRoomHeight()) / line));
}

qsizetype Reading::FittingLength(const QString& window) const {
  // Laid out as it stands (not reversed, not one character per line), the
  // window's text fits up to where the line after the last allowed one
  // starts: a word end, or where a word too wide for a line was broken.
  const bool laidOutAsItStands = !ReverseDirection && (TiltedText || !VerticalPosition);
  if (laidOutAsItStands) {
    const forms::Control& box = TiltedText ? static_cast<const forms::Control&>(form.Picture28) : form.Label19;
    const int width = TiltedText ? forms::ToPixels(box.Width()) : form.Label19.LineWidthPixels();
    const forms::Fit fit = TiltedText ? forms::Fit::Advance : form.Label19.LineFit();
    const qsizetype length =
        forms::LengthOfFirstLines(window, forms::ToQFont(box.Font()), width, LinesAllowed(window), fit);
    if (length > 0) return length;
  } else if (WindowHolds(window)) {
    return window.size();
  }
  // Otherwise the longest start that fits, found among the word ends, or,
  // when not even the first word fits, among the characters. A start holds
  // fewer lines than a longer one, so halving the range finds it.
  for (const bool wordEnds : {true, false}) {
    const QList<qsizetype> places = CutPlaces(window, wordEnds);
    qsizetype lo = -1, hi = places.size();
    while (hi - lo > 1) {
      const qsizetype mid = (lo + hi) / 2;
      if (WindowHolds(window.left(places[mid])))
        lo = mid;
      else
        hi = mid;
    }
    if (lo >= 0) return places[lo];
  }
  // Not even one character fits: one is shown all the same, so that the
  // reading moves on.
  const QList<qsizetype> places = CutPlaces(window, false);
  return places.isEmpty() ? window.size() : places.front();
}

void Reading::FitWindow(QString& window) {
  const qsizetype length = FittingLength(window);
  if (length >= window.size()) return;
  CarryText.prepend(window.mid(length));
  window.truncate(length);
}

void Reading::RefitTextWindow() {
  ApplyLineRule();
  // The tilted window keeps its own font; a closed text has no window.
  if (!TextOpen || TiltedText) return;
  // The caption is laid out already (reversed, one character per line).
  form.Label19.SetHeight(FlatHeightFor(form.Label19.Caption()));
  if (!UnpredictablePosition) KeepInFreeArea(form.Label19);
  TextBorder();
}

void Reading::SizeTiltedWindow(int degrees) {
  forms::PictureBox& canvas = form.Picture28;
  forms::PictureBox& window = form.Picture29;
  const double radians = degrees * std::numbers::pi / 180;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const double w = canvas.Width(), h = canvas.Height();
  const double turned = std::max(w * c + h * s, w * s + h * c);
  const double side = std::max(form.Picture28.Width() + TiltedMargin, std::ceil(turned) + TiltedMargin);
  window.Move(window.Left(), window.Top(), side, side);
}

void Reading::KeepInFreeArea(forms::Control& window) {
  // The place is worked out whole before the window moves: a window wider
  // than the free area would otherwise jump into it and back on every tick,
  // and all it passed over, the task panel too, would be painted again.
  const forms::Control& panel = form.Picture1;
  double left = window.Left(), top = window.Top();
  if (panel.Left() == TextMargin) {
    if (left < panel.Width() + 240) left = panel.Width() + 240;
    if (left > form.Width() - window.Width() - TextMargin) left = form.Width() - window.Width() - TextMargin;
  } else {
    if (left > panel.Left() - window.Width() - TextMargin) left = panel.Left() - window.Width() - TextMargin;
    if (left < TextMargin) left = TextMargin;
  }
  if (top > form.Height() - window.Height() - TextMargin) top = form.Height() - window.Height() - TextMargin;
  if (top < TextMargin) top = TextMargin;
  if (left != window.Left() || top != window.Top()) window.Move(left, top);
}

}  // namespace reading
