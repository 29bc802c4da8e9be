#pragma once
// The item tables of the appearance pages register each row's page handler
// by the row's name: a click on the item runs the table's routine for that
// row.

#include <QString>
#include <functional>

#include "dialog/PageHandlers.h"

namespace appearance {

template <class Rows>
void RegisterRows(dialog::PageHandlers& handlers, const Rows& rows, const std::function<void(const QString&)>& run) {
  for (const auto& row : rows) {
    const QString name = QString::fromLatin1(row.handler);
    handlers.Register(name, [run, name] { run(name); });
  }
}

}  // namespace appearance
