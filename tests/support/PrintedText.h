#pragma once
// What a picture box shows of printed text: its surface compared, pixel by
// pixel, with a twin of the same size, font and colours that has just been
// cleared and has printed the text from its top left corner.

#include <QString>
#include <initializer_list>

#include "forms/Form.h"
#include "forms/PictureBox.h"

namespace support {

inline bool ShowsPrinted(const forms::PictureBox& box, const QString& text) {
  forms::Form scratch(QStringLiteral("PrintedTextTwin"));
  auto& twin = scratch.Add<forms::PictureBox>(QStringLiteral("Twin"), scratch);
  twin.SetScaleMode(box.ScaleMode());
  twin.SetBorderStyle(box.BorderStyle());
  twin.Move(0, 0, box.Width(), box.Height());
  twin.SetFont(box.Font());
  twin.SetFontTransparent(box.FontTransparent());
  twin.SetForeColor(box.ForeColor());
  twin.SetBackColor(box.BackColor());
  twin.Cls();
  if (!text.isEmpty()) twin.Print(text);
  return !box.Image().isNull() && twin.Image() == box.Image();
}

// The notice glyph an arrow shows: ">", "<", "" when blank, "?" otherwise.
inline QString GlyphShown(const forms::PictureBox& arrow) {
  for (const char* glyph : {">", "<", ""})
    if (ShowsPrinted(arrow, QString::fromLatin1(glyph))) return QString::fromLatin1(glyph);
  return QStringLiteral("?");
}

}  // namespace support
