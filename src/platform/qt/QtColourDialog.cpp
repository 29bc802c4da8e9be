#include "platform/qt/QtColourDialog.h"

#include <QColorDialog>
#include <QPointer>
#include <algorithm>

#include "platform/ColourValues.h"

namespace platform {

std::optional<ColourChoice> QtColourDialog::ChooseColour(ColourValue seed, const CustomColours& custom) {
  const int slots = std::min<int>(QColorDialog::customCount(), static_cast<int>(custom.size()));
  for (int i = 0; i < slots; ++i) QColorDialog::setCustomColor(i, ToQColor(custom[static_cast<size_t>(i)]));

  // The dialog lives on the heap: the program may end while it is open.
  QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(seed), parent_);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  const QColor chosen = dialog->selectedColor();
  delete dialog;
  if (!accepted || !chosen.isValid()) return std::nullopt;

  ColourChoice choice;
  choice.colour = FromQColor(chosen);
  choice.custom = custom;
  for (int i = 0; i < slots; ++i) choice.custom[static_cast<size_t>(i)] = FromQColor(QColorDialog::customColor(i));
  return choice;
}

}  // namespace platform
