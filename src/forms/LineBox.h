#pragma once
// Where the lines of a label drawn inside a kept room stand, read from the
// glyphs Qt lays out for them: the faces Qt falls back on for characters
// the chosen face lacks included, so that a face without Cyrillic letters
// draws its lines as tall as the face that really shows them. The ink of
// the first and the last line keeps a clear pixel row from the room.

#include <QString>
#include <QStringList>

#include "forms/Font.h"

namespace forms {

struct LineBox {
  int pitch = 0;     // pixels from one line's top to the next line's top
  int baseline = 0;  // pixels from a line's top to its baseline
  int above = 0;     // rows added above the first line, for its ink
  int below = 0;     // rows added below the last line, for its ink

  int HeightOf(qsizetype lines) const {
    return static_cast<int>(std::max<qsizetype>(1, lines)) * pitch + above + below;
  }
};

// The pitch of lines of `text` in `font`: the design line, or the ascent and
// descent of the faces the text is drawn in, when they need more.
int LinePitch(const QString& text, const Font& font);

// The box of `lines` drawn one under another in `font`.
LineBox LaidOutLineBox(const QStringList& lines, const Font& font);

}  // namespace forms
