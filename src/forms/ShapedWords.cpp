#include "forms/ShapedWords.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>

#include "forms/TextLayout.h"

namespace forms {

namespace {

// Words kept per font; a text of ever new words stays within bounds.
constexpr qsizetype MaxWordsPerFont = 4000;

using WordPtr = std::shared_ptr<const ShapedLine::Word>;

// What is kept of one font: its shaped words, and whether a character is
// kerned against a blank after it.
struct FontWords {
  explicit FontWords(const QFont& font) : metrics(font), blank(metrics.horizontalAdvance(QLatin1Char(' '))) {}
  QFontMetrics metrics;
  int blank;
  QHash<QString, WordPtr> words;
  QHash<char32_t, bool> kernedBeforeBlank;
};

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

WordPtr Shape(const QString& word, const QFont& font) {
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
  for (QGlyphRun run : layout.glyphRuns()) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p -= baseline;
    run.setPositions(positions);
    shaped->runs << run;
  }
  return shaped;
}

WordPtr WordOf(const QString& word, const QFont& font, FontWords& words) {
  auto it = words.words.constFind(word);
  if (it != words.words.constEnd()) return *it;
  if (words.words.size() >= MaxWordsPerFont) words.words.clear();
  return *words.words.insert(word, Shape(word, font));
}

}  // namespace

ShapedLine::ShapedLine(const QString& line, const QFont& font) {
  if (!ShapesApart(line, font)) return;
  FontWords& words = WordsOf(font);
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
  // The runs of one face that follow each other are drawn as one: a word's
  // runs drawn one by one would cost a call each.
  QGlyphRun merged;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  auto drawMerged = [&] {
    if (glyphs.isEmpty()) return;
    merged.setRawData(glyphs.constData(), positions.constData(), glyphs.size());
    painter.drawGlyphRun(origin, merged);
    glyphs.clear();
    positions.clear();
  };
  for (const auto& [x, word] : words_) {
    for (const QGlyphRun& run : word->runs) {
      QRawFont face = run.rawFont();
      if (!(face == merged.rawFont())) {
        drawMerged();
        merged.setRawFont(face);
      }
      glyphs.append(run.glyphIndexes());
      for (const QPointF& p : run.positions()) positions.append(p + QPointF(x, 0));
    }
  }
  drawMerged();
}

}  // namespace forms
