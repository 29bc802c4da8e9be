// Opening sections 1..4 of the task panel on a page: at start-up on their
// start pages, at log-in on the user's pages. The page switch of the dialog
// shows the page's pinned frames as slots and restacks the panel; the opener
// then lays the slots out and records the inset's closed height.

#include <QtDebug>
#include <cmath>
#include <exception>

#include "dialog/Dialog.h"
#include "dialog/MenuCatalogue.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

// The pages start-up opens: 1.1, 2.1, 3.2 and 4.1.
constexpr std::array<int, 5> StartPage{0, 1, 1, 2, 1};

}  // namespace

int TaskPanel::StartPageOf(int section) { return section >= 1 && section <= 4 ? StartPage[section] : 1; }

bool TaskPanel::PinnedAtStart(int section, int page) { return section <= 4 && page == StartPageOf(section); }

QString TaskPanel::PageName(int section, int page) {
  const dialog::MenuPage* found = dialog::FindPage(section, page);
  return found ? dialog::Text(found->name) : QString();
}

void TaskPanel::OpenSection(int section) {
  if (section < 1 || section > 4) return;
  form.dialog.ActiveLabel = Sections(section).pageLink;
  form.dialog.SelectSectionMenu(section);
  LayOutOpenedInset(section);
}

void TaskPanel::OpenSectionOnPage(int section, int page) {
  if (section < 1 || section > 4) return;
  // The slots of the page shown before go first, as on a switch through a
  // page link; the page switch then shows and counts the new page's slots.
  form.insets.HideInfMenuLabels(section);
  form.insets.HideInfBarMenu(section);
  form.insets.InsetSlotCount = 0;
  form.dialog.ActiveLabel = Sections(section).pageLink;
  // The page goes to the switch by its name: the page link keeps what the
  // dialog shows (page 5.1 at a log-in has no links).
  form.dialog.SelectSectionPage(section, PageName(section, page));
  LayOutOpenedInset(section);
}

void TaskPanel::LayOutOpenedInset(int section) {
  const auto& s = Sections(section);
  form.insets.InfLabelsTopPosition(section);
  form.insets.HideLabelsPositionOf(section);
  form.insets.InsetClosedHeight.at(section) = static_cast<int>(std::nearbyint(s.inset->Height()));
}

void TaskPanel::OpenSectionsAtStartUp() {
  for (int section = 1; section <= 4; ++section) {
    const auto& s = Sections(section);
    for (int frame = 1; frame <= 4; ++frame) PinnedFrameFlags(section, StartPage[section], frame) = true;
    form.insets.InsetSlotCount = 0;
    CurrentSectionHeader = s.header;
    s.pageLink->SetCaption(PageName(section, StartPage[section]));
    // Start-up goes on when one section fails to open.
    try {
      OpenSection(section);
    } catch (const std::exception& e) {
      qWarning("opening section %d at start-up failed: %s", section, e.what());
    }
  }
  form.Picture20.SetTop(form.Picture15.Top() + form.Picture15.Height() + 120);
  form.Picture18.SetTop(form.Picture20.Top() + form.Picture20.Height() + 120);
}

}  // namespace taskpanel
