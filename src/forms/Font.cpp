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

// The design line of the face drawn for `name`, by whichever name it was
// reached: the start face chosen again in the font dialog by its installed
// name draws the same lines as at the start.
double LineHeightPerPixel(const QString& name) {
  const QString drawn = InstalledFace(name);
  for (const auto& s : Substitutes)
    if (s.lineHeightPerPixel > 0 && drawn.compare(QLatin1String(s.installedFace), Qt::CaseInsensitive) == 0)
      return s.lineHeightPerPixel;
  return 0;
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
  if (const double perPixel = LineHeightPerPixel(font.Name); perPixel > 0)
    return static_cast<int>(std::lround(PixelSize(font.Size) * perPixel));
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
