#include "platform/qt/QtFontDialog.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

namespace platform {

std::optional<FontChoice> QtFontDialog::ChooseFont(const FontChoice& seed) {
  // A design face that is not installed is shown as the face that stands in
  // for it.
  const QString installed = QFont::substitute(seed.name);
  QFont initial(installed.isEmpty() ? seed.name : installed);
  if (seed.size > 0) initial.setPointSizeF(seed.size);
  initial.setBold(seed.bold);
  initial.setItalic(seed.italic);
  initial.setUnderline(seed.underline);
  // The dialog finds the seed's style in the face's list by a name it
  // builds from the weight and translates ("Обычный" in Russian), which no
  // face lists, and then opens on the list's first style, "Bold". The name
  // the face itself gives the style it is drawn in is in that list.
  const QFontInfo drawn(initial);
  if (QFontDatabase::styles(drawn.family()).contains(drawn.styleName())) initial.setStyleName(drawn.styleName());

  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent_);
  if (!ok) return std::nullopt;
  FontChoice choice;
  choice.name = chosen.family();
  choice.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : seed.size;
  choice.bold = chosen.bold();
  choice.italic = chosen.italic();
  choice.underline = chosen.underline();
  return choice;
}

}  // namespace platform
