#pragma once
// The drop-down dialog and its menu pages: page builders, element
// visibility, page switching. Its settings are its base SupMenuSettings
// (dialog/SupMenuSettings.h); the calls other folders make most are also
// free functions (dialog/DialogCalls.h), so that a file needing only those
// does not include this header.

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

#include "dialog/HoverFlags.h"
#include "dialog/MenuCatalogue.h"
#include "dialog/PageHandlers.h"
#include "dialog/SupMenuSettings.h"

namespace forms {
class Control;
class PassLoop;
class Frame;
class HScrollBar;
class Label;
class PictureBox;
class TextBox;
}  // namespace forms
class Form1;
struct DialogProbe;

namespace dialog {

struct ItemLabelRow;

class Dialog : public SupMenuSettings {
 public:
  explicit Dialog(Form1& form);

  // The full height of the dialog for the page built last: the target of
  // the opening animation; 16-bit twips.
  qint16 SupMenuHeight = 0;

  // The page link whose caption names the page a switch opens.
  forms::Label* ActiveLabel = nullptr;
  // Set by a page switch through a page link; never cleared.
  bool PageLinkUsed = false;

  // Whether a setting of the catalogue holds, and the text a composed
  // caption appends: the insets' slots caption their rows by them too.
  bool Holds(Setting setting) const;
  QString ComposedText(Composed composed) const;
  // State captions written into CaptionTarget1..4 and shown.
  void LabelCaptionsMenu11_1();
  void LabelCaptionsMenu12_1();
  void LabelCaptionsMenu13_1();
  void LabelCaptionsMenu14_1();
  void LabelCaptionsMenu21_1();
  void LabelCaptionsMenu31_1();

  // The page switch of a section 1..4, on the page named by ActiveLabel's
  // caption.
  void SelectSectionMenu(int section);
  // The same switch on the page of that name, handed in directly: the log-in
  // opens the user's pages without writing them into the page links, which
  // belong to the page the dialog shows.
  void SelectSectionPage(int section, const QString& name);

  // Element visibility: the item labels and link bullets shown by their
  // captions.
  void SecondMenuItemsVisibility();
  // Opening and closing the dialog beside CurrentSectionHeader.
  void ShowHideSupMenu();
  void ShowSupMenu();
  void HideSupMenu();
  // The dialog's place for the section shown.
  void SupMenuPosition();
  // The section the open dialog shows (0 while closed).
  int SupMenuSection = 0;
  // The section whose page the dialog holds: the one it shows, or while it
  // is closed the section clicked last.
  int SectionShown() const;

  // Page handlers by name, registered by the subsystems that own them.
  PageHandlers handlers;

  // Connects the grip, the dialog's drop targets and the option items.
  void WirePlacement();

  // --- Dragging the dialog by its grip Label49 ---
  // The grab point inside the grip at the last mouse move (32-bit twips).
  qint32 SupMenuGrabX = 0;
  qint32 SupMenuGrabY = 0;
  // What received a drop, handed to the common drop routines.
  QString DragTargetName;
  forms::Control* DropTargetFrame = nullptr;
  forms::TextBox* DropTargetTextBox = nullptr;
  qint32 DropX = 0;
  qint32 DropY = 0;
  void SecondMenuLabelDragDropText();

  // The global hover reset.
  void LabelMouseMove();

  // Hover: the flags of every hoverable control, the transient marks the
  // reset clears, and the inset rows' look applied to ActiveLabel.
  HoverFlags Hovered;
  bool EffectItemHovered = false;
  bool InsetItemHovered = false;
  void MainMenuItemsVision();

  // Chosen-item marks: the four items of one dialog frame back to the normal
  // colour; the chosen row of an inset marked again.
  void SecondMenuSetColor_111();
  void SecondMenuSetColor_112();
  void SecondMenuSetColor_114();
  void SetLightOnChosenLabel_111();
  void SetLightOnChosenLabel_113();
  void SetLightOnChosenLabel_311();
  void SetLightOnChosenLabel_312();

 private:
  friend struct ::DialogProbe;
  friend void SupMenuCurrentPosition(Form1& form);

  // A page switch found that the section's inset would overflow the panel.
  bool InsetHeightExceeded = false;

  // The page builder: puts page S.P of the catalogue into the dialog. Pages
  // that do not exist (5.2..5.4, 6.2..6.4) build nothing.
  void ShowPage(int section, int page);

  // Page switches of sections 1..4 (SelectSectionMenu of that section).
  void SelectFirstMenu();
  void SelectSecondMenu();
  void SelectThirdMenu();
  void SelectFourthMenu();

  // Element visibility: the page-specific bars, value labels and log-in
  // boxes hidden before a page is built; the report box hidden.
  void HideMenuElements();
  void HideInformationLabels();
  // The tool tip of ActiveLabel for the page its caption names.
  void SupMenuToolTipText();
  // The page switch through a page link (the link's caption names the page).
  void SelectMenu();
  // A drop on a dialog control, handed on by that control's drop handler.
  void SecondMenuFrameDragDrop();

  // --- Opening, closing and placing the dialog ---
  // Prepares the dialog for CurrentSection: anchor, target place, page.
  void SecondMenuItems();
  // The place the opening dialog slides to (32-bit twips).
  qint32 SupMenuTargetLeft = 0;
  qint32 SupMenuTargetTop = 0;
  // Set by a header click: the closing dialog keeps its bottom inside the
  // window.
  bool SupMenuSwitching = false;
  forms::PictureBox* PreviousSectionHeader = nullptr;
  // Every opening and closing takes a new number; a loop that finds a newer
  // one after processing events has been overtaken and stops.
  quint64 SupMenuGeneration = 0;
  // Puts the dialog back beside CurrentSectionHeader when it stands at its
  // default place, and the notice panel level with that header.
  void SupMenuCurrentPosition();

  // --- Dragging the dialog by its grip Label49 ---
  bool Label49Hovered = false;
  void SecondMenuLabelDragDrop();
  void SecondMenuChooseItemLabelDragDrop();

  // --- Behaviour options of page 2.1 ---
  void OpenMenu1207SMN1();
  void OpenMenu1208SMN1();
  void OpenMenu1209SMN1();
  void OpenMenu1210SMN1();

  // Hover: the item looks held back on some pages, and the dialog items'
  // look applied to ActiveLabel.
  bool ItemHoverBlocked = false;
  void SecondMenuItemsVision();

  // The chosen-item mark of the dialog frame no other folder marks.
  void SecondMenuSetColor_113();

  // Item dispatch: the page handler of an item label on the page shown. The
  // first four routes are called by name by the items' double clicks.
  void RunItem(const forms::Label& item);
  // The name of that handler; empty when the item means nothing there.
  QString ItemHandler(const forms::Label& item) const;
  void ClickLabel07();
  void ClickLabel08();
  void ClickLabel09();
  void ClickLabel10();

  // The passes of one opening or closing, counted in `passes`.
  forms::PassLoop SlidePasses(quint64 generation, qint64& passes);
  void WireEvents();
  // The item labels, value labels, page links and scroll bars.
  void WireItemEvents();
  void ItemLabel_MouseMove(forms::Label& item, const ItemLabelRow& row);
  void PageLink_MouseMove(forms::Label& link);
  void PageLink_Click(forms::Label& link);
  void PageLink_DragDrop(forms::Label& link, float x, float y);
  void DialogLabel_DragDrop(forms::Label& label, float x, float y);
  void ItemLabel_Click(forms::Label& item, const ItemLabelRow& row);
  void ItemLabel_DblClick(forms::Label& item);
  void Label51_DblClick();
  void ScrollBar_Change(const forms::HScrollBar& bar);
  bool ItemMarked(const forms::Label& item) const;
  // Every move over the dialog's title, page title, body, page bar or slide
  // frame ends the hover looks and gives the control the default pointer.
  void FrameControlMouseMove(forms::Control& control);
  // A drop moves the dialog while its grip is dragged: the dialog's corner
  // goes to the drop point, summed up through the chain of containers, less
  // the grab point; then every drag ends.
  void MoveDialogByDrop(const std::vector<const forms::Control*>& chain, double x, double y);
  void RegisterDialogOptions();
  void GripMouseMove(float x, float y);
  void GripDragOver(forms::Control& source);
  void GripDragEnded();

  void BuildFrame(const MenuPage& page, const MenuFrame& frame);
  void SetUpCompanion(Companion companion);
  void SetUpBar(forms::HScrollBar& bar, forms::Label& valueLabel, int min, int max, int largeChange, int smallChange);
  void LoadModeValuesOnBars(int page);
  void RunStateCaptions(StateCaptions routine);
  int ChoiceValue(Choice choice) const;
  QString CaptionOf(const MenuItem& item) const;
  forms::Label& ItemLabel(const char* name) const;
  forms::Frame& FrameControl(int number) const;

  Form1& form;
};

}  // namespace dialog
