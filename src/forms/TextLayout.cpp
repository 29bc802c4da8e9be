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

// How far the ink of the ends of the text from `start` to `end` reaches
// beyond its advance, on both sides together, where the fit counts it.
int Overhang(const QString& text, qsizetype start, qsizetype end, const QFontMetrics& metrics, Fit fit) {
  if (fit == Fit::Advance || end <= start) return 0;
  const auto [left, right] = EndOverhangs(PieceOf(text, start, end), metrics);
  return left + right;
}

// The length of the longest start of `line` that fits `widthPixels`: at
// least one character, and never half of a surrogate pair.
qsizetype FittingStart(const QString& line, const QFontMetrics& metrics, int widthPixels, Fit fit) {
  qsizetype lo = 1, hi = line.size();
  if (line.size() > 1 && line[0].isHighSurrogate() && line[1].isLowSurrogate()) lo = 2;
  while (lo < hi) {
    const qsizetype mid = (lo + hi + 1) / 2;
    if (metrics.horizontalAdvance(line.left(mid)) + Overhang(line, 0, mid, metrics, fit) <= widthPixels)
      lo = mid;
    else
      hi = mid - 1;
  }
  if (lo < line.size() && line[lo].isLowSurrogate()) --lo;
  return std::max<qsizetype>(lo, 1);
}

bool IsBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Where the paragraph from `start` ends: at a line break or the text's end.
qsizetype ParagraphEnd(const QString& text, qsizetype start) {
  while (start < text.size() && !IsBreak(text[start])) ++start;
  return start;
}

// Where the paragraph after the line break at `end` starts.
qsizetype NextParagraph(const QString& text, qsizetype end) {
  return end + (text[end] == QLatin1Char('\r') && end + 1 < text.size() && text[end + 1] == QLatin1Char('\n') ? 2 : 1);
}

// Where the piece from `i` ends: a word with the blanks in front of it,
// within its paragraph.
qsizetype PieceEnd(const QString& text, qsizetype i, qsizetype end) {
  while (i < end && text[i] == QLatin1Char(' ')) ++i;
  while (i < end && text[i] != QLatin1Char(' ')) ++i;
  return i;
}

// Calls take(start, end) for each piece of `text`, in order: the pieces a
// walk over its lines measures.
template <class Take>
void ForEachPiece(const QString& text, Take take) {
  for (qsizetype start = 0;;) {
    const qsizetype end = ParagraphEnd(text, start);
    for (qsizetype i = start; i < end;) {
      const qsizetype j = PieceEnd(text, i, end);
      take(i, j);
      i = j;
    }
    if (end >= text.size()) return;
    start = NextParagraph(text, end);
  }
}

// Measures with the font's metrics every time.
struct PlainMeasure {
  const QFontMetrics& metrics;
  void Begin(const QString&) {}
  int operator()(const QString& text, qsizetype start, qsizetype end) const {
    return metrics.horizontalAdvance(PieceOf(text, start, end));
  }
  void End(const QString&) {}
};

// A piece of a walked text: a word with the blanks in front of it, or a
// line's first word without them; with its width and, where it is drawn
// from shaped glyphs, its shaped word.
struct MeasuredPiece {
  qsizetype start, end;
  int width;
  ShapedLine::WordPtr word;
};

// A font's metrics with the widths of the pieces already measured: a word
// from the word shaped once to both measure and draw it, anything else
// (a whole line, a word not drawn from its shaped glyphs) kept here.
//
// Before a walk, the words of all the text's pieces are looked up at once,
// so that the look-ups overlap in memory and the new words are shaped
// together. A reading tick walks the same text more than once (fitting the
// window, sizing it to its lines, drawing them), each time a start of the
// text walked before: the pieces of the last walk are kept with their
// places, and a piece that lies whole in the start both texts share is taken
// from there without looking its word up again.
class FontMeasure {
 public:
  explicit FontMeasure(const QFont& font) : font_(font), metrics_(font) {}
  const QFontMetrics& Metrics() const { return metrics_; }

  void BeginWalk(const QString& text) {
    const qsizetype most = std::min(text.size(), lastText_.size());
    qsizetype shared = 0;
    while (shared < most && text[shared] == lastText_[shared]) ++shared;
    // The words with the blanks in front of them that the walk will meet:
    // those in the start the texts share from the last walk, the others
    // looked up together, so that the new ones are shaped together.
    ahead_.clear();
    std::vector<std::pair<qsizetype, qsizetype>> missing;
    std::vector<std::size_t> missingAt;
    const std::vector<MeasuredPiece>& before = *last_;
    std::size_t last = 0;
    ForEachPiece(text, [&](qsizetype start, qsizetype end) {
      if (end <= shared) {
        while (last < before.size() &&
               (before[last].start < start || (before[last].start == start && before[last].end < end)))
          ++last;
        if (last < before.size() && before[last].start == start && before[last].end == end) {
          ahead_.push_back(before[last]);
          return;
        }
      }
      missing.emplace_back(start, end);
      missingAt.push_back(ahead_.size());
      ahead_.push_back({start, end, 0, nullptr});
    });
    std::vector<ShapedLine::WordPtr> words = ShapedWords(text, missing, font_);
    for (std::size_t k = 0; k < missing.size(); ++k) {
      MeasuredPiece& piece = ahead_[missingAt[k]];
      piece.word = std::move(words[k]);
      piece.width = piece.word ? qRound(piece.word->advance) : Width(PieceOf(text, piece.start, piece.end));
    }
    cursor_ = 0;
    walk_.clear();
  }
  int PieceWidth(const QString& text, qsizetype start, qsizetype end) {
    // The walk goes forward through the text, and so through the pieces
    // found ahead.
    while (cursor_ < ahead_.size() && ahead_[cursor_].start < start) ++cursor_;
    if (cursor_ < ahead_.size() && ahead_[cursor_].start == start && ahead_[cursor_].end == end) {
      walk_.push_back(ahead_[cursor_]);
      return walk_.back().width;
    }
    // A line's first word without the blanks in front of it.
    const QString piece = PieceOf(text, start, end);
    ShapedLine::WordPtr word = ShapedWord(piece, font_);
    const int width = word ? qRound(word->advance) : Width(piece);
    walk_.push_back({start, end, width, std::move(word)});
    return width;
  }
  // The pieces of the walk just ended, in the order it met them; shared
  // with what keeps the lines of the walk.
  std::shared_ptr<const std::vector<MeasuredPiece>> EndWalk(const QString& text) {
    lastText_ = text;
    last_ = std::make_shared<const std::vector<MeasuredPiece>>(std::move(walk_));
    walk_ = {};
    return last_;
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
  QString lastText_;
  std::shared_ptr<const std::vector<MeasuredPiece>> last_ = std::make_shared<const std::vector<MeasuredPiece>>();
  std::vector<MeasuredPiece> ahead_, walk_;
  std::size_t cursor_ = 0;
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
  std::shared_ptr<const std::vector<MeasuredPiece>> pieces;  // once the walk has ended
  void Begin(const QString& text) { measure.BeginWalk(text); }
  int operator()(const QString& text, qsizetype start, qsizetype end) const {
    return measure.PieceWidth(text, start, end);
  }
  void End(const QString& text) { pieces = measure.EndWalk(text); }
};

// Walks the lines `text` is wrapped into at `widthPixels`: at its own line
// breaks, at word boundaries, and inside a word wider than the whole width.
// Calls emit(start, end) with each line's span in the text (the blanks where
// a line was wrapped belong to no line) until emit returns false. A line is
// measured word by word, so that a long text is shaped once, not once per
// word.
template <class Emit, class Measure>
void WalkLinesOf(const QString& text, const QFontMetrics& metrics, int widthPixels, Fit fit, Emit& emit,
                 Measure& measure) {
  const qsizetype size = text.size();
  qsizetype start = 0;  // of the paragraph
  for (;;) {
    const qsizetype end = ParagraphEnd(text, start);
    qsizetype lineStart = start, lineEnd = start;
    int lineWidth = 0;
    qsizetype i = start;
    while (i < end) {
      // Next word with the blanks in front of it.
      const qsizetype j = PieceEnd(text, i, end);
      const int pieceWidth = measure(text, i, j);
      if (lineEnd > lineStart && lineWidth + pieceWidth + Overhang(text, lineStart, j, metrics, fit) > widthPixels) {
        if (!emit(lineStart, lineEnd)) return;
        qsizetype word = i;  // a wrapped line does not start with blanks
        while (word < j && text[word] == QLatin1Char(' ')) ++word;
        lineStart = word;
        lineEnd = j;
        lineWidth = measure(text, word, j);
      } else {
        lineEnd = j;
        lineWidth += pieceWidth;
      }
      // A word wider than the whole line is broken where the line ends.
      while (lineEnd - lineStart > 1 && lineWidth + Overhang(text, lineStart, lineEnd, metrics, fit) > widthPixels) {
        const qsizetype fits = FittingStart(text.mid(lineStart, lineEnd - lineStart), metrics, widthPixels, fit);
        if (fits >= lineEnd - lineStart) break;
        if (!emit(lineStart, lineStart + fits)) return;
        lineStart += fits;
        lineWidth = metrics.horizontalAdvance(text.mid(lineStart, lineEnd - lineStart));
      }
      i = j;
    }
    if (!emit(lineStart, lineEnd) || end >= size) return;
    start = NextParagraph(text, end);
  }
}

template <class Emit, class Measure>
void WalkLines(const QString& text, const QFontMetrics& metrics, int widthPixels, Fit fit, Emit emit,
               Measure& measure) {
  measure.Begin(text);
  WalkLinesOf(text, metrics, widthPixels, fit, emit, measure);
  measure.End(text);
}

using Spans = std::vector<std::pair<qsizetype, qsizetype>>;

template <class Measure>
QStringList Wrap(const QString& text, const QFontMetrics& metrics, int widthPixels, Fit fit, Measure& measure,
                 Spans* spans = nullptr) {
  QStringList result;
  WalkLines(
      text, metrics, widthPixels, fit,
      [&](qsizetype start, qsizetype end) {
        result << text.mid(start, end - start);
        if (spans) spans->emplace_back(start, end);
        return true;
      },
      measure);
  return result;
}

template <class Measure>
qsizetype FirstLinesLength(const QString& text, const QFontMetrics& metrics, int widthPixels, qsizetype count, Fit fit,
                           Measure& measure) {
  qsizetype lines = 0, length = text.size();
  WalkLines(
      text, metrics, widthPixels, fit,
      [&](qsizetype start, qsizetype) {
        if (lines++ < count) return true;
        length = start;
        return false;
      },
      measure);
  return length;
}

// A text wrapped in a font at a width, with what its walk met: the reading
// sizes the window to the lines of its text and then draws them.
struct Wrapped {
  QString text, fontKey;
  int width = 0;
  Fit fit = Fit::Advance;
  QStringList lines;
  Spans spans;
  std::shared_ptr<const std::vector<MeasuredPiece>> pieces;
  QList<ShapedLine> shaped;  // made when first drawn
};

Wrapped& WrappedText(const QString& text, const QFont& font, int widthPixels, Fit fit) {
  // The texts wrapped last, newest first.
  static auto* recent = new std::array<Wrapped, 4>;
  const QString key = font.key();
  for (Wrapped& w : *recent)
    if (w.width == widthPixels && w.fit == fit && w.fontKey == key && w.text == text) return w;
  FontMeasure& measure = MeasureOf(font);
  std::rotate(recent->rbegin(), recent->rbegin() + 1, recent->rend());
  Wrapped& w = recent->front();
  w = {text, key, widthPixels, fit, {}, {}, {}, {}};
  CachedMeasure walk{measure, nullptr};
  w.lines = Wrap(text, measure.Metrics(), widthPixels, fit, walk, &w.spans);
  w.pieces = walk.pieces;
  return w;
}

// The words of the line from `start` to `end`, from the pieces its walk met
// (in the walk's order); false when they do not spell the line whole, as
// where a word too wide for a line was broken.
bool WordsOfLine(const std::vector<MeasuredPiece>& pieces, std::size_t& next, qsizetype start, qsizetype end,
                 std::vector<ShapedLine::WordPtr>& words) {
  words.clear();
  qsizetype at = start;
  for (;;) {
    // Passes pieces the line does not use: those measured before the line
    // was wrapped, with the blanks it does not start with.
    while (next < pieces.size() && pieces[next].start < at) ++next;
    if (at == end || next == pieces.size() || pieces[next].start != at || pieces[next].end > end) break;
    words.push_back(pieces[next].word);
    at = pieces[next].end;
  }
  return at == end;
}

}  // namespace

QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int widthPixels, Fit fit) {
  PlainMeasure measure{metrics};
  return Wrap(text, metrics, widthPixels, fit, measure);
}

qsizetype LengthOfFirstLines(const QString& text, const QFontMetrics& metrics, int widthPixels, qsizetype count,
                             Fit fit) {
  PlainMeasure measure{metrics};
  return FirstLinesLength(text, metrics, widthPixels, count, fit, measure);
}

QStringList WrapLines(const QString& text, const QFont& font, int widthPixels, Fit fit) {
  return WrappedText(text, font, widthPixels, fit).lines;
}

std::pair<int, int> EndOverhangs(const QString& line, const QFontMetrics& metrics) {
  // A blank has no ink; half of a surrogate pair is not a glyph of its own.
  auto inked = [](QChar c) { return !c.isSpace() && !c.isSurrogate(); };
  if (line.isEmpty()) return {0, 0};
  const QChar first = line.front(), last = line.back();
  return {inked(first) ? std::max(0, -metrics.leftBearing(first)) : 0,
          inked(last) ? std::max(0, -metrics.rightBearing(last)) : 0};
}

QList<ShapedLine> WrapShapedLines(const QString& text, const QFont& font, int widthPixels, Fit fit) {
  Wrapped& w = WrappedText(text, font, widthPixels, fit);
  if (w.shaped.size() == w.lines.size()) return w.shaped;
  w.shaped.clear();
  w.shaped.reserve(w.lines.size());
  std::size_t next = 0;
  std::vector<ShapedLine::WordPtr> words;
  for (qsizetype k = 0; k < w.lines.size(); ++k) {
    const auto [start, end] = w.spans[std::size_t(k)];
    if (WordsOfLine(*w.pieces, next, start, end, words))
      w.shaped.append(ShapedLine(w.lines[k], font, words));
    else
      w.shaped.append(ShapedLine(w.lines[k], font));
  }
  return w.shaped;
}

int WidestLine(const QStringList& lines, const QFont& font) {
  FontMeasure& measure = MeasureOf(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, measure.Width(line));
  return widest;
}

qsizetype LengthOfFirstLines(const QString& text, const QFont& font, int widthPixels, qsizetype count, Fit fit) {
  FontMeasure& measure = MeasureOf(font);
  CachedMeasure walk{measure, nullptr};
  return FirstLinesLength(text, measure.Metrics(), widthPixels, count, fit, walk);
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
