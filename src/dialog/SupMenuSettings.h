#pragma once
// The dialog's settings: the page each section shows, where each section's
// dialog stands, the behaviour options, the colours and the hover looks.
// Start-up and the user's settings set them; the task panel, the insets, the
// reading and the appearance read them. Dialog holds them as its base, so
// the dialog reads them as its own fields (form.dialog.DropSpeed); a file of
// another folder that needs nothing else of the dialog includes this header
// and reaches them as Settings(form).DropSpeed, so that it does not rebuild
// with every change of the dialog.

#include <QtGlobal>

#include "storage/Variant.h"
#include "taskpanel/PerSection.h"

class Form1;

namespace dialog {

struct SupMenuSettings {
  // Current page of each section.
  taskpanel::PerSection<int> SectionPage{0, 1, 1, 1, 1, 1, 1};
  // Where the dialog opens beside each section's header; 32-bit.
  taskpanel::PerSection<qint32> SupMenuLeft{};
  taskpanel::PerSection<qint32> SupMenuTop{};
  // The user has placed that section's dialog.
  taskpanel::PerSection<bool> SupMenuMoved{};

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
};

SupMenuSettings& Settings(Form1& form);
const SupMenuSettings& Settings(const Form1& form);

}  // namespace dialog
