#include "forms/ShapedWords.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include "forms/TextLayout.h"
#include "forms/WordTable.h"

namespace forms {

namespace {

// Words kept per font: more than the word forms of a long novel with the
// signs that stick to them, so that a reading keeps finding the words it
// met, and a bound all the same.
constexpr std::size_t MaxWordsPerFont = 100000;

using WordPtr = ShapedLine::WordPtr;

}  // namespace

// What is kept of one font: its shaped words, the faces their glyphs are
// drawn in, and whether a character is kerned against a blank after it.
struct ShapedLine::FontWords {
  explicit FontWords(const QFont& font) : metrics(font), blank(metrics.horizontalAdvance(QLatin1Char(' '))) {}
  // Unrounded: a kerning of a fraction of a pixel moves the glyphs after it.
  QFontMetricsF metrics;
  qreal blank;
  WordTable kept{MaxWordsPerFont};
  // The faces of the font and of the fonts standing in for missing
  // characters; a word's glyphs name them by number, so that a kept word
  // holds no face of its own.
  QList<QRawFont> faces;
  QHash<char32_t, bool> kernedBeforeBlank;
  // The one glyph a blank is drawn with, and its face's number (-1 when a
  // blank is not drawn as one glyph); found when first needed.
  bool blankKnown = false;
  int blankFace = -1;
  quint32 blankGlyph = 0;
};

namespace {

using FontWords = ShapedLine::FontWords;

FontWords& WordsOf(const QFont& font) {
  // Never destroyed: glyph runs hold fonts, which must not outlive the
  // application.
  static auto* fonts = new QHash<QString, FontWords*>;
  // A paint draws line after line in one font: its table is found once.
  static auto* last = new QFont;
  static FontWords* lastWords = nullptr;
  if (!lastWords || !(font == *last)) {
    *last = font;
    FontWords*& words = (*fonts)[font.key()];
    if (!words) words = new FontWords(font);
    lastWords = words;
  }
  return *lastWords;
}

char32_t CodePointAt(const QString& text, qsizetype& i) {
  if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    ++i;
    return QChar::surrogateToUcs4(text[i - 1], text[i]);
  }
  return text[i].unicode();
}

bool IsBidiOrControl(char32_t c) {
  switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDF:
    case QChar::DirPDI: return true;
    default: break;
  }
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || category == QChar::Other_Format;
}

// Whether the words of a line are drawn alike shaped one by one and shaped
// together: no decoration drawn along the whole line, no tab stops counted
// from the line's start, no reordering across words, one script (Qt shapes
// the runs of each script apart, a blank going with the script before it).
// The font's part:
bool FontShapesApart(const QFont& font) { return !font.underline() && !font.strikeOut() && !font.overline(); }

// A word's part: false for a character that is no word's own; else `script`
// is the one script of its letters (Common for none), false for two.
bool WordShapesApart(const QString& word, QChar::Script& script) {
  script = QChar::Script_Common;
  for (qsizetype i = 0; i < word.size(); ++i) {
    const char32_t c = CodePointAt(word, i);
    if (IsBidiOrControl(c)) return false;
    const QChar::Script s = QChar::script(c);
    if (s == QChar::Script_Common || s == QChar::Script_Inherited) continue;
    if (script != QChar::Script_Common && s != script) return false;
    script = s;
  }
  return true;
}

// Whether `c` and a blank after it are drawn other than side by side: a word
// ending in it is shaped with the blank that follows it.
bool KernedBeforeBlank(char32_t c, FontWords& font) {
  auto it = font.kernedBeforeBlank.constFind(c);
  if (it != font.kernedBeforeBlank.constEnd()) return *it;
  const QString alone = QString::fromUcs4(&c, 1);
  const bool kerned =
      font.metrics.horizontalAdvance(alone + QLatin1Char(' ')) != font.metrics.horizontalAdvance(alone) + font.blank;
  font.kernedBeforeBlank.insert(c, kerned);
  return kerned;
}

int FaceNumber(const QRawFont& face, FontWords& font) {
  const qsizetype found = font.faces.indexOf(face);
  if (found >= 0) return int(found);
  font.faces.append(face);
  return int(font.faces.size() - 1);
}

WordPtr Shape(const QString& word, QChar::Script script, const QFont& font, FontWords& words) {
  CountShapedWord();
  QTextLayout layout(word, font);
  // Else the layout drops its shaping when laid out, and shapes the word
  // again for its glyphs.
  layout.setCacheEnabled(true);
  const QTextLine line = LayOutOneLine(layout);
  auto shaped = std::make_shared<ShapedLine::Word>();
  shaped->script = script;
  qsizetype last = word.size() - 1;
  if (last > 0 && word[last].isLowSurrogate()) --last;
  shaped->kernedBeforeBlank = !word.isEmpty() && KernedBeforeBlank(CodePointAt(word, last), words);
  shaped->advance = line.horizontalAdvance();
  shaped->length = int(word.size());
  // Ending a line, the word takes also what its last glyph stands out
  // beyond its advance.
  shaped->width = line.naturalTextWidth();
  // Glyph positions from the word's start on its baseline.
  const QPointF baseline(0, line.y() + line.ascent());
  // The line's runs: the layout's own would merge the runs of all its lines
  // through a table first.
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    shaped->runs.append({FaceNumber(run.rawFont(), words), int(glyphs.size())});
    shaped->glyphs.insert(shaped->glyphs.end(), glyphs.begin(), glyphs.end());
    for (const QPointF& p : positions) shaped->positions.push_back(p - baseline);
  }
  return shaped;
}

// The word kept for `word`, shaped now if it is not kept yet; null for a
// word not drawn from its shaped glyphs. A kept word is known to shape
// apart: it is not looked at again.
WordPtr WordOf(const QString& word, const QFont& font, FontWords& words) {
  if (WordPtr kept = words.kept.Find(word)) return kept;
  QChar::Script script;
  if (!WordShapesApart(word, script)) return nullptr;
  const QString kept = OwnCopy(word);  // `word` may lie in a longer text
  WordPtr shaped = Shape(kept, script, font, words);
  words.kept.Keep(kept, shaped);
  return shaped;
}

// Qt cuts a layout's runs of one script into items of some thousands of
// characters, and a cut inside a word would shape it otherwise: the words
// shaped together are kept well below that.
constexpr qsizetype MaxShapedTogether = 2000;

// A new word to shape, and where the pieces it stands for are.
struct NewWord {
  QString word;
  QChar::Script script;
  QVarLengthArray<std::size_t, 2> pieces;
  WordPtr shaped;
};

void FindBlank(const QFont& font, FontWords& words) {
  words.blankKnown = true;
  QTextLayout layout(QStringLiteral(" "), font);
  const QList<QGlyphRun> runs = LayOutOneLine(layout).glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1) return;
  words.blankFace = FaceNumber(runs.front().rawFont(), words);
  words.blankGlyph = runs.front().glyphIndexes().front();
}

// Whether `word` can be shaped side by side with others and found again
// among their glyphs: it starts with blanks, has letters after them, and
// holds no other space, which could be drawn with the blank's glyph.
bool ShapesAmongOthers(const QString& word, FontWords& words) {
  qsizetype i = 0;
  while (i < word.size() && word[i] == QLatin1Char(' ')) ++i;
  if (i == 0 || i == word.size()) return false;
  for (; i < word.size(); ++i)
    if (word[i].isSpace()) return false;
  qsizetype last = word.size() - 1;
  if (last > 0 && word[last].isLowSurrogate()) --last;
  return !KernedBeforeBlank(CodePointAt(word, last), words);
}

// Shapes `group` (words of one script, each starting with blanks, none
// kerned against the blank after it) in one layout, as the words of a line
// are, and cuts its glyphs into the words where a blank follows another
// glyph; false when they do not cut into as many words.
bool ShapeTogether(const std::vector<NewWord*>& group, const QFont& font, FontWords& words) {
  if (!words.blankKnown) FindBlank(font, words);
  if (words.blankFace < 0) return false;
  QString joined;
  for (const NewWord* w : group) joined += w->word;
  QTextLayout layout(joined, font);
  layout.setCacheEnabled(true);
  const QTextLine line = LayOutOneLine(layout);
  const qreal baseline = line.y() + line.ascent();
  std::vector<std::shared_ptr<ShapedLine::Word>> shaped;
  std::vector<qreal> starts;  // where each word starts on the line
  bool afterBlank = false;
  for (const QGlyphRun& run : line.glyphRuns()) {
    const int face = FaceNumber(run.rawFont(), words);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
      const bool blank = face == words.blankFace && glyphs[g] == words.blankGlyph;
      if (blank && !afterBlank) {
        if (shaped.size() == group.size()) return false;
        shaped.push_back(std::make_shared<ShapedLine::Word>());
        starts.push_back(positions[g].x());
        // About a glyph a character.
        const std::size_t characters = std::size_t(group[shaped.size() - 1]->word.size());
        shaped.back()->glyphs.reserve(characters);
        shaped.back()->positions.reserve(characters);
      } else if (shaped.empty()) {
        return false;
      }
      afterBlank = blank;
      ShapedLine::Word& word = *shaped.back();
      if (word.runs.isEmpty() || word.runs.back().face != face) word.runs.append({face, 0});
      ++word.runs.back().glyphs;
      word.glyphs.push_back(glyphs[g]);
      word.positions.push_back(positions[g] - QPointF(starts.back(), baseline));
    }
  }
  if (shaped.size() != group.size()) return false;
  starts.push_back(line.horizontalAdvance());
  for (std::size_t k = 0; k < group.size(); ++k) {
    CountShapedWord();
    shaped[k]->script = group[k]->script;
    shaped[k]->advance = starts[k + 1] - starts[k];
    shaped[k]->length = int(group[k]->word.size());
    group[k]->shaped = std::move(shaped[k]);
  }
  return true;
}

// Shapes each word of `group` alone where it cannot be shaped with the
// others.
void ShapeEach(const std::vector<NewWord*>& group, const QFont& font, FontWords& words) {
  for (NewWord* w : group) w->shaped = Shape(w->word, w->script, font, words);
}

}  // namespace

std::vector<WordPtr> ShapedWords(const QString& text, const std::vector<std::pair<qsizetype, qsizetype>>& pieces,
                                 const QFont& font) {
  std::vector<WordPtr> found(pieces.size());
  if (!FontShapesApart(font)) return found;
  FontWords& words = WordsOf(font);
  // The new words, each once, in the order met.
  std::vector<NewWord> fresh;
  QHash<QString, std::size_t> freshAt;
  std::vector<QStringView> views;
  views.reserve(pieces.size());
  for (const auto& [start, end] : pieces) views.push_back(QStringView(text).mid(start, end - start));
  words.kept.FindAll(views, found);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const QString piece = PieceOf(text, pieces[k].first, pieces[k].second);
    if (piece.isEmpty() || found[k]) continue;
    if (auto it = freshAt.constFind(piece); it != freshAt.constEnd()) {
      fresh[*it].pieces.push_back(k);
      continue;
    }
    QChar::Script script;
    if (!WordShapesApart(piece, script)) continue;
    fresh.push_back({OwnCopy(piece), script, {k}, nullptr});
    freshAt.insert(fresh.back().word, fresh.size() - 1);
  }
  // Shaped together by script: a run of one script is shaped alike within
  // a line and alone.
  QHash<int, std::vector<NewWord*>> groups;
  std::vector<NewWord*> alone;
  for (NewWord& w : fresh) (ShapesAmongOthers(w.word, words) ? groups[int(w.script)] : alone).push_back(&w);
  ShapeEach(alone, font, words);
  for (const std::vector<NewWord*>& group : std::as_const(groups)) {
    for (std::size_t from = 0; from < group.size();) {
      std::size_t to = from;
      for (qsizetype length = 0;
           to < group.size() && (to == from || length + group[to]->word.size() <= MaxShapedTogether); ++to)
        length += group[to]->word.size();
      const std::vector<NewWord*> batch(group.begin() + qsizetype(from), group.begin() + qsizetype(to));
      if (batch.size() == 1 || !ShapeTogether(batch, font, words)) ShapeEach(batch, font, words);
      from = to;
    }
  }
  for (NewWord& w : fresh) {
    words.kept.Keep(w.word, w.shaped);
    for (const std::size_t k : w.pieces) found[k] = w.shaped;
  }
  return found;
}

ShapedLine::ShapedLine(const QString& line, const QFont& font) : text_(line) {
  if (!FontShapesApart(font)) return;
  FontWords& words = WordsOf(font);
  font_ = &words;
  qreal x = 0;
  QChar::Script script = QChar::Script_Common;
  const qsizetype size = line.size();
  // A word with the blanks in front of it, as the wrapping measures it.
  for (qsizetype i = 0; i < size;) {
    qsizetype j = i;
    while (j < size && line[j] == QLatin1Char(' ')) ++j;
    while (j < size && line[j] != QLatin1Char(' ')) ++j;
    if (!Append(WordOf(PieceOf(line, i, j), font, words), j == size, script, x)) return;
    i = j;
  }
  Finish(x, font);
}

ShapedLine::ShapedLine(const QString& line, const QFont& font, const std::vector<WordPtr>& words) : text_(line) {
  if (!FontShapesApart(font)) return;
  font_ = &WordsOf(font);
  qreal x = 0;
  QChar::Script script = QChar::Script_Common;
  words_.reserve(qsizetype(words.size()));
  for (std::size_t k = 0; k < words.size(); ++k)
    if (!Append(words[k], k + 1 == words.size(), script, x)) return;
  Finish(x, font);
}

bool ShapedLine::Append(WordPtr word, bool last, QChar::Script& script, qreal& x) {
  // A word kerned against the blank after it, or of another script than the
  // words before it, is drawn otherwise within the whole line.
  if (!word || (!last && word->kernedBeforeBlank) ||
      (word->script != QChar::Script_Common && script != QChar::Script_Common && word->script != script)) {
    words_.clear();
    return false;
  }
  if (word->script != QChar::Script_Common) script = word->script;
  const qreal advance = word->advance;
  words_.append({x, std::move(word)});
  x += advance;
  return true;
}

void ShapedLine::Finish(qreal x, const QFont& font) {
  usable_ = true;
  if (words_.isEmpty()) return;
  const Word& last = *words_.back().second;
  if (last.width < 0) {
    // A word shaped among others: alone, as it ends this line.
    QTextLayout layout(text_.right(last.length), font);
    last.width = LayOutOneLine(layout).naturalTextWidth();
  }
  width_ = qRound(x - last.advance + last.width);
}

void ShapedLine::Draw(QPainter& painter, QPointF origin) const {
  // The glyphs of one face that follow each other are drawn as one run: a
  // word's glyphs drawn one word at a time would cost a call each. The
  // buffers keep their room from line to line.
  static auto* glyphs = new std::vector<quint32>;
  static auto* positions = new std::vector<QPointF>;
  QGlyphRun merged;
  int face = -1;
  auto drawMerged = [&] {
    if (glyphs->empty()) return;
    merged.setRawData(glyphs->data(), positions->data(), int(glyphs->size()));
    painter.drawGlyphRun(origin, merged);
    glyphs->clear();
    positions->clear();
  };
  for (const auto& [x, word] : words_) {
    std::size_t g = 0;
    for (const Word::Run& run : word->runs) {
      if (run.face != face) {
        drawMerged();
        face = run.face;
        merged.setRawFont(font_->faces[face]);
      }
      for (const std::size_t end = g + run.glyphs; g < end; ++g) {
        glyphs->push_back(word->glyphs[g]);
        positions->push_back(word->positions[g] + QPointF(x, 0));
      }
    }
  }
  drawMerged();
}

WordPtr ShapedWord(const QString& piece, const QFont& font) {
  if (piece.isEmpty() || !FontShapesApart(font)) return nullptr;
  return WordOf(piece, font, WordsOf(font));
}

}  // namespace forms
