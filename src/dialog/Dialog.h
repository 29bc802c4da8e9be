#pragma once
// The drop-down dialog and its menu pages: page builders, element
// visibility, page switching.

#include <QString>
#include <array>

#include "dialog/MenuCatalogue.h"
#include "storage/Variant.h"
#include "dialog/PageHandlers.h"

namespace forms {
class Control;
class Frame;
class HScrollBar;
class Label;
}  // namespace forms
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

  // The full height of the dialog for the page built last: the target of
  // the opening animation; 16-bit twips.
  qint16 SupMenuHeight = 0;
  // A page switch found that the section's inset would overflow the panel.
  bool InsetHeightExceeded = false;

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

  // Page builders: put page S.P of the catalogue into the dialog. Pages that
  // do not exist (5.2..5.4, 6.2..6.4) build nothing.
  void ShowMenu11() { ShowPage(1, 1); }
  void ShowMenu12() { ShowPage(1, 2); }
  void ShowMenu13() { ShowPage(1, 3); }
  void ShowMenu14() { ShowPage(1, 4); }
  void ShowMenu21() { ShowPage(2, 1); }
  void ShowMenu22() { ShowPage(2, 2); }
  void ShowMenu23() { ShowPage(2, 3); }
  void ShowMenu24() { ShowPage(2, 4); }
  void ShowMenu31() { ShowPage(3, 1); }
  void ShowMenu32() { ShowPage(3, 2); }
  void ShowMenu33() { ShowPage(3, 3); }
  void ShowMenu34() { ShowPage(3, 4); }
  void ShowMenu41() { ShowPage(4, 1); }
  void ShowMenu42() { ShowPage(4, 2); }
  void ShowMenu43() { ShowPage(4, 3); }
  void ShowMenu44() { ShowPage(4, 4); }
  void ShowMenu51() { ShowPage(5, 1); }
  void ShowMenu52() { ShowPage(5, 2); }
  void ShowMenu53() { ShowPage(5, 3); }
  void ShowMenu54() { ShowPage(5, 4); }
  void ShowMenu61() { ShowPage(6, 1); }
  void ShowMenu62() { ShowPage(6, 2); }
  void ShowMenu63() { ShowPage(6, 3); }
  void ShowMenu64() { ShowPage(6, 4); }
  void ShowPage(int section, int page);

  // State captions written into CaptionTarget1..4 and shown.
  void LabelCaptionsMenu11_1();
  void LabelCaptionsMenu12_1();
  void LabelCaptionsMenu13_1();
  void LabelCaptionsMenu14_1();
  void LabelCaptionsMenu21_1();
  void LabelCaptionsMenu31_1();

  // The chosen marks: the four items of one dialog frame back to the normal
  // colour (frames of Frame1, Frame3, Frame2, Frame4 in that order), and the
  // chosen reading mode or text source among section 3's inset rows.
  void SecondMenuSetColor_111() { SecondMenuSetColor(1); }
  void SecondMenuSetColor_112() { SecondMenuSetColor(2); }
  void SecondMenuSetColor_113() { SecondMenuSetColor(3); }
  void SecondMenuSetColor_114() { SecondMenuSetColor(4); }
  void SecondMenuSetColor(int group);
  void SetLightOnChosenLabel_311();
  void SetLightOnChosenLabel_312();

  // Page switches of sections 1..4, on the page named by ActiveLabel's
  // caption.
  void SelectFirstMenu();
  void SelectSecondMenu();
  void SelectThirdMenu();
  void SelectFourthMenu();
  void SelectSectionMenu(int section);

  // Element visibility: the page-specific bars, value labels and log-in
  // boxes hidden before a page is built; the report box hidden; the item
  // labels and link bullets shown by their captions.
  void HideMenuElements();
  void HideInformationLabels();
  void SecondMenuItemsVisibility();
  // The tool tip of ActiveLabel for the page its caption names.
  void SupMenuToolTipText();
  // Opening and closing the dialog beside CurrentSectionHeader.
  void ShowHideSupMenu();
  void ShowSupMenu();
  void HideSupMenu();
  // The dialog's place for the section shown.
  void SupMenuPosition();
  // The page switch through a page link (the link's caption names the page).
  void SelectMenu();
  // A drop on a dialog control, handed on by that control's drop handler.
  void SecondMenuFrameDragDrop();
  // The section the open dialog shows (0 while closed).
  int SupMenuSection = 0;

  // Page handlers by name, registered by the subsystems that own them.
  PageHandlers handlers;

  // The global hover reset.
  void LabelMouseMove();
  // Puts the dialog back beside CurrentSectionHeader when it stands at its
  // default place, and the notice panel level with that header.
  void SupMenuCurrentPosition();

 private:
  void WireEvents();
  // Every move over the dialog's title, page title, body, page bar or slide
  // frame ends the hover looks and gives the control the default pointer.
  void FrameControlMouseMove(forms::Control& control);

  void BuildFrame(const MenuPage& page, const MenuFrame& frame);
  void SetUpCompanion(Companion companion);
  void SetUpBar(forms::HScrollBar& bar, forms::Label& valueLabel, int min, int max, int largeChange,
                int smallChange);
  void LoadModeValuesOnBars(int page);
  void RunStateCaptions(StateCaptions routine);
  bool Holds(Setting setting) const;
  int ChoiceValue(Choice choice) const;
  QString CaptionOf(const MenuItem& item) const;
  QString ComposedText(Composed composed) const;
  forms::Label& ItemLabel(const char* name) const;
  forms::Frame& FrameControl(int number) const;

  Form1& form;
};

}  // namespace dialog
