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
  // Qt's own dialog: the desktop's native one ignores the custom colours.
  QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(seed), parent_);
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  const QColor chosen = dialog->selectedColor();

  ColourChoice choice;
  choice.colour = FromQColor(chosen);
  choice.custom = custom;
  for (int i = 0; i < slots; ++i) choice.custom[static_cast<size_t>(i)] = FromQColor(QColorDialog::customColor(i));
  // Qt writes its custom colours into its own settings when a dialog goes:
  // the program's block is their only store, so Qt keeps none of them.
  for (int i = 0; i < slots; ++i) QColorDialog::setCustomColor(i, Qt::white);
  delete dialog;
  if (!accepted || !chosen.isValid()) return std::nullopt;
  return choice;
}

}  // namespace platform
