#pragma once
// The drop-down dialog and its menu pages: page builders, element
// visibility, page switching.

#include <QString>
#include <array>

#include "storage/Variant.h"

namespace forms {
class Label;
}
class Form1;

namespace dialog {

class Dialog {
 public:
  explicit Dialog(Form1& form);

  // Current page of sections 1..6 ([0] unused).
  std::array<int, 7> SectionPage{0, 1, 1, 1, 1, 1, 1};
  // Where the dialog opens beside each section's header ([0] unused); 32-bit.
  std::array<qint32, 7> SupMenuLeft{};
  std::array<qint32, 7> SupMenuTop{};

  // Behaviour options.
  bool SupMenuPausesReading = true;
  bool SupMenuMoveLocked = true;
  bool SupMenuHideOnReading = false;
  int DropSpeed = 2;

  // Colours (0x00BBGGRR held as tagged values, as the colour items store them).
  storage::Variant SupMenuItemForeColor;
  storage::Variant SupMenuHighlightColor;
  storage::Variant SupMenuExtraForeColor;
  storage::Variant SupMenuExtraHighlightColor;
  storage::Variant SupMenuTitleForeColor;
  storage::Variant SupMenuTitleBackColor;
  storage::Variant SupMenuTitleHighlightColor;
  storage::Variant InsetItemForeColor;
  storage::Variant InsetHighlightColor;
  // Hover options.
  bool SupMenuHoverUnderline = true;
  bool SupMenuHoverHighlight = false;
  bool SupMenuHoverBold = false;
  bool SupMenuHoverItalic = false;
  bool InsetHoverUnderline = true;
  bool InsetHoverHighlight = false;
  bool InsetHoverBold = false;
  bool InsetHoverItalic = false;

  // The page link whose caption names the page a switch opens.
  forms::Label* ActiveLabel = nullptr;
  // Set by a page switch through a page link; never cleared.
  bool PageLinkUsed = false;

  // Page switches of sections 1..4, on the page named by ActiveLabel's
  // caption.
  void SelectFirstMenu();
  void SelectSecondMenu();
  void SelectThirdMenu();
  void SelectFourthMenu();
  void SelectSectionMenu(int section);

  // Shows or hides the dialog's elements after a page change.
  void SecondMenuItemsVisibility();
  // Puts the dialog back beside CurrentSectionHeader when it stands at its
  // default place, and the notice panel level with that header.
  void SupMenuCurrentPosition();

 private:
  Form1& form;
};

}  // namespace dialog
