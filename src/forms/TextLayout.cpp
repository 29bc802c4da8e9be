#include "forms/TextLayout.h"

#include "forms/ShapedWords.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace forms {

QString PieceOf(const QString& text, qsizetype start, qsizetype end) {
  return QString::fromRawData(text.constData() + start, end - start);
}

QString OwnCopy(const QString& text) { return QString(text.constData(), text.size()); }

QStringList SplitLines(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(breaks);
}

namespace {

// The length of the longest start of `line` that fits `widthPixels`: at
// least one character, and never half of a surrogate pair.
qsizetype FittingStart(const QString& line, const QFontMetrics& metrics, int widthPixels) {
  qsizetype lo = 1, hi = line.size();
  if (line.size() > 1 && line[0].isHighSurrogate() && line[1].isLowSurrogate()) lo = 2;
  while (lo < hi) {
    const qsizetype mid = (lo + hi + 1) / 2;
    if (metrics.horizontalAdvance(line.left(mid)) <= widthPixels)
      lo = mid;
    else
      hi = mid - 1;
  }
  if (lo < line.size() && line[lo].isLowSurrogate()) --lo;
  return std::max<qsizetype>(lo, 1);
}

bool IsBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Walks the lines `text` is wrapped into at `widthPixels`: at its own line
// breaks, at word boundaries, and inside a word wider than the whole width.
// Calls emit(start, end) with each line's span in the text (the blanks where
// a line was wrapped belong to no line) until emit returns false. A line is
// measured word by word, so that a long text is shaped once, not once per
// word.
// Measures with the font's metrics every time.
struct PlainMeasure {
  const QFontMetrics& metrics;
  int operator()(const QString& piece) const { return metrics.horizontalAdvance(piece); }
};

// A font's metrics with the widths of the pieces already measured: a word
// from the word shaped once to both measure and draw it, anything else
// (a whole line, a word not drawn from its shaped glyphs) kept here.
class FontMeasure {
 public:
  explicit FontMeasure(const QFont& font) : font_(font), metrics_(font) {}
  const QFontMetrics& Metrics() const { return metrics_; }
  int WordWidth(const QString& piece) {
    const int width = ShapedWidth(piece, font_);
    return width >= 0 ? width : Width(piece);
  }
  int Width(const QString& piece) {
    auto it = widths_.constFind(piece);
    if (it != widths_.constEnd()) return *it;
    // Lines and such words repeat less than words; a text of ever new ones
    // stays within bounds.
    if (widths_.size() > 10000) widths_.clear();
    const int width = metrics_.horizontalAdvance(piece);
    CountShapedWord();
    widths_.insert(OwnCopy(piece), width);
    return width;
  }

 private:
  QFont font_;
  QFontMetrics metrics_;
  QHash<QString, int> widths_;
};

FontMeasure& MeasureOf(const QFont& font) {
  // Never destroyed: fonts must not outlive the application.
  static auto* measures = new std::map<QString, std::unique_ptr<FontMeasure>>;
  std::unique_ptr<FontMeasure>& measure = (*measures)[font.key()];
  if (!measure) measure = std::make_unique<FontMeasure>(font);
  return *measure;
}

struct CachedMeasure {
  FontMeasure& measure;
  int operator()(const QString& piece) const { return measure.WordWidth(piece); }
};

template <class Emit, class Measure>
void WalkLines(const QString& text, const QFontMetrics& metrics, int widthPixels, Emit emit, Measure measure) {
  const qsizetype size = text.size();
  qsizetype start = 0;  // of the paragraph
  for (;;) {
    qsizetype end = start;
    while (end < size && !IsBreak(text[end])) ++end;
    qsizetype lineStart = start, lineEnd = start;
    int lineWidth = 0;
    qsizetype i = start;
    while (i < end) {
      // Next word with the blanks in front of it.
      qsizetype j = i;
      while (j < end && text[j] == QLatin1Char(' ')) ++j;
      while (j < end && text[j] != QLatin1Char(' ')) ++j;
      const int pieceWidth = measure(PieceOf(text, i, j));
      if (lineEnd > lineStart && lineWidth + pieceWidth > widthPixels) {
        if (!emit(lineStart, lineEnd)) return;
        qsizetype word = i;  // a wrapped line does not start with blanks
        while (word < j && text[word] == QLatin1Char(' ')) ++word;
        lineStart = word;
        lineEnd = j;
        lineWidth = measure(PieceOf(text, word, j));
      } else {
        lineEnd = j;
        lineWidth += pieceWidth;
      }
      // A word wider than the whole line is broken where the line ends.
      while (lineEnd - lineStart > 1 && lineWidth > widthPixels) {
        const qsizetype fit = FittingStart(text.mid(lineStart, lineEnd - lineStart), metrics, widthPixels);
        if (fit >= lineEnd - lineStart) break;
        if (!emit(lineStart, lineStart + fit)) return;
        lineStart += fit;
        lineWidth = metrics.horizontalAdvance(text.mid(lineStart, lineEnd - lineStart));
      }
      i = j;
    }
    if (!emit(lineStart, lineEnd) || end >= size) return;
    start = end + (text[end] == QLatin1Char('\r') && end + 1 < size && text[end + 1] == QLatin1Char('\n') ? 2 : 1);
  }
}

template <class Measure>
QStringList Wrap(const QString& text, const QFontMetrics& metrics, int widthPixels, Measure measure) {
  QStringList result;
  WalkLines(
      text, metrics, widthPixels,
      [&](qsizetype start, qsizetype end) {
        result << text.mid(start, end - start);
        return true;
      },
      measure);
  return result;
}

template <class Measure>
qsizetype FirstLinesLength(const QString& text, const QFontMetrics& metrics, int widthPixels, qsizetype count,
                           Measure measure) {
  qsizetype lines = 0, length = text.size();
  WalkLines(
      text, metrics, widthPixels,
      [&](qsizetype start, qsizetype) {
        if (lines++ < count) return true;
        length = start;
        return false;
      },
      measure);
  return length;
}

}  // namespace

QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels) {
  return Wrap(text, metrics, widthPixels, PlainMeasure{metrics});
}

qsizetype LengthOfFirstLines(const QString& text, const QFontMetrics& metrics, int widthPixels, qsizetype count) {
  return FirstLinesLength(text, metrics, widthPixels, count, PlainMeasure{metrics});
}

QStringList WrapLines(const QString& text, const QFont& font, int widthPixels) {
  // The texts wrapped last, newest first.
  struct Wrapped {
    QString text, fontKey;
    int width = 0;
    QStringList lines;
  };
  static std::array<Wrapped, 4> recent;
  const QString key = font.key();
  for (const Wrapped& w : recent)
    if (w.width == widthPixels && w.fontKey == key && w.text == text) return w.lines;
  FontMeasure& measure = MeasureOf(font);
  std::rotate(recent.rbegin(), recent.rbegin() + 1, recent.rend());
  recent.front() = {text, key, widthPixels, Wrap(text, measure.Metrics(), widthPixels, CachedMeasure{measure})};
  return recent.front().lines;
}

int WidestLine(const QStringList& lines, const QFont& font) {
  FontMeasure& measure = MeasureOf(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, measure.Width(line));
  return widest;
}

qsizetype LengthOfFirstLines(const QString& text, const QFont& font, int widthPixels, qsizetype count) {
  FontMeasure& measure = MeasureOf(font);
  return FirstLinesLength(text, measure.Metrics(), widthPixels, count, CachedMeasure{measure});
}

int WidestLine(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

namespace {
qint64 shapedWords = 0;
}

qint64 WordsShaped() { return shapedWords; }

void CountShapedWord() { ++shapedWords; }

QTextLine LayOutOneLine(QTextLayout& layout) {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line;
}

}  // namespace forms
