/*
 * Builds one popup menu of three rows; ErrorText is initialised first because the rows are added
 * through it, in display order.
 */
#include "tray/Form2.h"

namespace tray {

Form2::Form2()
    : forms::Form(QStringLiteral("Form2")),
      ErrorText(AddMenu(QStringLiteral("ErrorText"))),
      Copy(ErrorText.AddItem(QStringLiteral("Copy"), QStringLiteral("Копировать"))),
      ErrorTextLine(ErrorText.AddItem(QStringLiteral("ErrorTextLine"), QStringLiteral("-"))),
      SelectAll(ErrorText.AddItem(QStringLiteral("SelectAll"), QStringLiteral("Выделить всё"))) {}

}  // namespace tray
