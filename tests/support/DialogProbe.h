#pragma once
// The parts of the dialog that no other folder of the program calls or
// reads, reached by the tests that check them directly: building a page,
// the page switches by section, the element visibility steps, the opening's
// work values and the item routes.

#include <QtGlobal>

#include "dialog/Dialog.h"

struct DialogProbe {
  static void ShowPage(dialog::Dialog& d, int section, int page) { d.ShowPage(section, page); }
  static void SelectFirstMenu(dialog::Dialog& d) { d.SelectFirstMenu(); }
  static void SelectSecondMenu(dialog::Dialog& d) { d.SelectSecondMenu(); }
  static void SelectThirdMenu(dialog::Dialog& d) { d.SelectThirdMenu(); }
  static void SelectFourthMenu(dialog::Dialog& d) { d.SelectFourthMenu(); }
  static void HideMenuElements(dialog::Dialog& d) { d.HideMenuElements(); }
  static void HideInformationLabels(dialog::Dialog& d) { d.HideInformationLabels(); }
  static void SupMenuToolTipText(dialog::Dialog& d) { d.SupMenuToolTipText(); }
  static void SecondMenuSetColor_113(dialog::Dialog& d) { d.SecondMenuSetColor_113(); }
  static void ClickLabel08(dialog::Dialog& d) { d.ClickLabel08(); }
  static bool InsetHeightExceeded(const dialog::Dialog& d) { return d.InsetHeightExceeded; }
  static qint32 SupMenuTargetLeft(const dialog::Dialog& d) { return d.SupMenuTargetLeft; }
  static quint64 SupMenuGeneration(const dialog::Dialog& d) { return d.SupMenuGeneration; }
  static bool ItemHoverBlocked(const dialog::Dialog& d) { return d.ItemHoverBlocked; }
};
