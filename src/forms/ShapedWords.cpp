#include "forms/ShapedWords.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <list>

#include "forms/TextLayout.h"

namespace forms {

namespace {

// Words kept per font: more than the word forms of a long novel, so that a
// long reading keeps finding the words it met, and a bound all the same.
constexpr qsizetype MaxWordsPerFont = 40000;

using WordPtr = std::shared_ptr<const ShapedLine::Word>;

}  // namespace

// What is kept of one font: its shaped words, the faces their glyphs are
// drawn in, and whether a character is kerned against a blank after it.
struct ShapedLine::FontWords {
  explicit FontWords(const QFont& font) : metrics(font), blank(metrics.horizontalAdvance(QLatin1Char(' '))) {}
  QFontMetrics metrics;
  int blank;
  // The words, the one met last first; the table finds a word's place.
  std::list<std::pair<QString, WordPtr>> recent;
  QHash<QString, std::list<std::pair<QString, WordPtr>>::iterator> words;
  // The faces of the font and of the fonts standing in for missing
  // characters; a word's glyphs name them by number, so that a kept word
  // holds no face of its own.
  QList<QRawFont> faces;
  QHash<char32_t, bool> kernedBeforeBlank;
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
  auto it = words.words.constFind(word);
  if (it != words.words.constEnd()) {
    words.recent.splice(words.recent.begin(), words.recent, *it);
    return words.recent.front().second;
  }
  QChar::Script script;
  if (!WordShapesApart(word, script)) return nullptr;
  // Past the bound the word met longest ago gives way.
  if (words.words.size() >= MaxWordsPerFont) {
    words.words.remove(words.recent.back().first);
    words.recent.pop_back();
  }
  const QString kept = OwnCopy(word);  // `word` may lie in a longer text
  words.recent.emplace_front(kept, Shape(kept, script, font, words));
  words.words.insert(kept, words.recent.begin());
  return words.recent.front().second;
}

}  // namespace

ShapedLine::ShapedLine(const QString& line, const QFont& font) {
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
    WordPtr word = WordOf(PieceOf(line, i, j), font, words);
    if (!word || (j < size && word->kernedBeforeBlank) ||
        (word->script != QChar::Script_Common && script != QChar::Script_Common && word->script != script)) {
      words_.clear();
      return;
    }
    if (word->script != QChar::Script_Common) script = word->script;
    x += word->advance;
    words_.append({x - word->advance, std::move(word)});
    i = j;
  }
  usable_ = true;
  width_ = words_.isEmpty() ? 0 : qRound(x - words_.back().second->advance + words_.back().second->width);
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

int ShapedWidth(const QString& piece, const QFont& font) {
  if (piece.isEmpty()) return 0;
  if (!FontShapesApart(font)) return -1;
  const WordPtr word = WordOf(piece, font, WordsOf(font));
  return word ? qRound(word->advance) : -1;
}

}  // namespace forms
