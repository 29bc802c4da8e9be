// The item dispatch. The sixteen item labels are shared by every page, so a
// click means what the page shown puts there: one lookup in the menu
// catalogue (section shown, its page, the label) gives the page handler's
// name, and the handler registered under that name runs. An item without a
// handler on that page, or a handler nobody registered, does nothing.

#include "dialog/Dialog.h"
#include "dialog/ItemLabels.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"

namespace dialog {

void Dialog::ItemLabel_Click(forms::Label& item, const ItemLabelRow& row) {
  // Every click is logged, whatever the item means on the page shown.
  form.shell.LogAction(item.Name(), row.twoTabs, QStringLiteral("CLICK"));
  RunItem(item);
}

QString Dialog::ItemHandler(const forms::Label& item) const {
  const int section = SectionShown();
  if (section < 1 || section > SectionCount) return {};
  const MenuPage* page = FindPage(section, SectionPage[section]);
  if (!page) return {};
  const MenuItem* found = FindItem(*page, item.Name());
  return found ? Text(found->handler) : QString();
}

void Dialog::RunItem(const forms::Label& item) {
  const QString handler = ItemHandler(item);
  if (!handler.isEmpty()) handlers.Run(handler);
}

void Dialog::ClickLabel07() { RunItem(form.Label7); }
void Dialog::ClickLabel08() { RunItem(form.Label8); }
void Dialog::ClickLabel09() { RunItem(form.Label9); }
void Dialog::ClickLabel10() { RunItem(form.Label10); }

}  // namespace dialog
