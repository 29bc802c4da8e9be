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

// Whether the words of `line` are drawn alike shaped one by one and shaped
// together: no tab stops counted from the line's start, no reordering across
// words, no decoration drawn along the whole line, one script (Qt shapes the
// runs of each script apart, a blank going with the script before it).
bool ShapesApart(const QString& line, const QFont& font) {
  if (font.underline() || font.strikeOut() || font.overline()) return false;
  QChar::Script script = QChar::Script_Common;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char32_t c = CodePointAt(line, i);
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

WordPtr Shape(const QString& word, const QFont& font, FontWords& words) {
  CountShapedWord();
  QTextLayout layout(word, font);
  const QTextLine line = LayOutOneLine(layout);
  auto shaped = std::make_shared<ShapedLine::Word>();
  shaped->advance = line.horizontalAdvance();
  // Ending a line, the word takes also what its last glyph stands out
  // beyond its advance.
  shaped->width = line.naturalTextWidth();
  // Glyph positions from the word's start on its baseline.
  const QPointF baseline(0, line.y() + line.ascent());
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    shaped->runs.append({FaceNumber(run.rawFont(), words), int(glyphs.size())});
    shaped->glyphs.insert(shaped->glyphs.end(), glyphs.begin(), glyphs.end());
    for (const QPointF& p : positions) shaped->positions.push_back(p - baseline);
  }
  return shaped;
}

WordPtr WordOf(const QString& word, const QFont& font, FontWords& words) {
  auto it = words.words.constFind(word);
  if (it != words.words.constEnd()) {
    words.recent.splice(words.recent.begin(), words.recent, *it);
    return words.recent.front().second;
  }
  // Past the bound the word met longest ago gives way.
  if (words.words.size() >= MaxWordsPerFont) {
    words.words.remove(words.recent.back().first);
    words.recent.pop_back();
  }
  words.recent.emplace_front(word, Shape(word, font, words));
  words.words.insert(word, words.recent.begin());
  return words.recent.front().second;
}

}  // namespace

ShapedLine::ShapedLine(const QString& line, const QFont& font) {
  if (!ShapesApart(line, font)) return;
  FontWords& words = WordsOf(font);
  font_ = &words;
  qreal x = 0;
  const qsizetype size = line.size();
  // A word with the blanks in front of it, as the wrapping measures it.
  for (qsizetype i = 0; i < size;) {
    qsizetype j = i;
    while (j < size && line[j] == QLatin1Char(' ')) ++j;
    while (j < size && line[j] != QLatin1Char(' ')) ++j;
    if (j < size) {
      qsizetype last = line[j - 1].isLowSurrogate() && j >= i + 2 ? j - 2 : j - 1;
      if (KernedBeforeBlank(CodePointAt(line, last), words)) {
        words_.clear();
        return;
      }
    }
    WordPtr word = WordOf(line.mid(i, j - i), font, words);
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
  if (!ShapesApart(piece, font)) return -1;
  return qRound(WordOf(piece, font, WordsOf(font))->advance);
}

}  // namespace forms
