#include "forms/Font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <cmath>

namespace forms {
namespace {

struct Substitute {
  const char* designFace;
  const char* installedFace;
  double lineHeightPerPixel;  // 0: the installed face's own line height
};

// Liberation Sans has the advances of the design sans faces (within a pixel
// per word at the program's sizes); the design sans face draws its lines
// 1.2 times its pixel size high (15 px -> 18 px, 11 px -> 13 px).
constexpr Substitute Substitutes[] = {
    {"Microsoft Sans Serif", "Liberation Sans", 1.2},
    {"MS Sans Serif", "Liberation Sans", 1.2},
    {"Arial", "Liberation Sans", 0},
    {"Times New Roman", "Liberation Serif", 0},
    {"Courier New", "Liberation Mono", 0},
};

const Substitute* FindSubstitute(const QString& name) {
  for (const auto& s : Substitutes)
    if (name.compare(QLatin1String(s.designFace), Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

}  // namespace

int PixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QString InstalledFace(const QString& name) {
  const Substitute* s = FindSubstitute(name);
  return s ? QString::fromLatin1(s->installedFace) : name;
}

QFont ToQFont(const Font& font) {
  QFont q(InstalledFace(font.Name));
  q.setPixelSize(std::max(1, PixelSize(font.Size)));
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  q.setUnderline(font.Underline);
  q.setStrikeOut(font.Strikethrough);
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setStyleStrategy(QFont::PreferDefault);
  return q;
}

int LineHeightPixels(const Font& font) {
  const Substitute* s = FindSubstitute(font.Name);
  if (s && s->lineHeightPerPixel > 0)
    return static_cast<int>(std::lround(PixelSize(font.Size) * s->lineHeightPerPixel));
  return QFontMetrics(ToQFont(font)).height();
}

QStringList InstallFontSubstitutes() {
  QStringList missing;
  const QStringList families = QFontDatabase::families();
  for (const auto& s : Substitutes) {
    const QString installed = QString::fromLatin1(s.installedFace);
    QFont::insertSubstitution(QString::fromLatin1(s.designFace), installed);
    if (!families.contains(installed, Qt::CaseInsensitive) && !missing.contains(installed)) missing << installed;
  }
  return missing;
}

}  // namespace forms
