#pragma once
// Every page handler the dialog's catalogue names, in catalogue order, for
// tests that put a recorder in place of each.

#include <QStringList>

#include "dialog/MenuCatalogue.h"

namespace support {

inline QStringList CatalogueHandlerNames() {
  QStringList names;
  for (const dialog::MenuPage& page : dialog::AllPages())
    for (const dialog::MenuFrame& frame : page.frames)
      for (const dialog::MenuItem& item : frame.items)
        if (*item.handler) names << dialog::Text(item.handler);
  return names;
}

}  // namespace support
