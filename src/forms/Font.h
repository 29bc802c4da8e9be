#pragma once
// Fonts as the program states them: a face name and a size in points, with
// bold, italic and underline. Sizes map to pixels at 96 DPI whatever the
// screen, and design faces that this system lacks are replaced by installed
// faces of close widths, keeping the design line height.

#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

struct Font {
  QString Name = QStringLiteral("Microsoft Sans Serif");
  double Size = 8.25;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int Charset = 204;  // Cyrillic; kept for the font dialog, not used in drawing

  bool operator==(const Font&) const = default;
};

// Pixel size of a point size: 11.25 pt is 15 px.
int PixelSize(double points);

// The installed face drawn for a design face name.
QString InstalledFace(const QString& name);

QFont ToQFont(const Font& font);

// Height of one line of text in pixels: for the face drawn for a design face
// the design face's own line height (15 px Microsoft Sans Serif: 18 px, and
// so Liberation Sans chosen by its own name), else the face's ascent plus
// descent.
int LineHeightPixels(const Font& font);

// Registers the substitutes with Qt and checks that their faces are
// installed; returns the faces that are missing (empty when all are there).
QStringList InstallFontSubstitutes();

}  // namespace forms
