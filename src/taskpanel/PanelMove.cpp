// The two panel options of page 2.1, "Панель управления": whether the
// height keeper watches the insets' total height, and at which edge of the
// window the task panel stands. Moving the panel closes the dialog and the
// notice panel, pauses a running reading, slides the panel across the window
// and then opens again on the new side whatever was open before.

#include <QPointer>
#include <QWidget>
#include <cmath>
#include <optional>

#include "dialog/Dialog.h"
#include "dialog/MenuCatalogue.h"
#include "forms/PassLoop.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

// The panel stands this far from the window's edge when docked.
constexpr double DockMargin = 120;
// Passes between two steps of the slide.
constexpr qint64 MoveThreshold = 100;
// The least a step can move: at the slow speed.
constexpr double SmallestStep = 15;
// The dialog and the notice panel count as open above this width.
constexpr double OpenAbove = 120;

// Twips per step: 60, 30 or 15.
int MoveStep(int dropSpeed) { return 60 / (dropSpeed > 0 ? dropSpeed : 2); }

// Where the panel docks at the right edge; taken as a single-precision
// number, as the dock test compares it.
double RightDock(const Form1& f) { return static_cast<float>(f.Width() - f.Picture1.Width() - DockMargin); }

// The rows of section 2's inset that show the two options: their caption
// while the option is off and while it is on. Any other caption means the
// row shows another slot's item and is left alone.
struct OptionRow {
  const char* label;
  const char* off;
  const char* on;
};
constexpr OptionRow HeightWatchRow{"Label60", "Следить за общей высотой", "Не следить за общей высотой"};
constexpr OptionRow PanelSideRow{"Label61", "Панель находится слева", "Панель находится справа"};

// Switches the row's caption between its two texts. Returns the option's
// new value as the row tells it, or nothing when the row shows something else.
std::optional<bool> FlipRow(Form1& f, const OptionRow& row) {
  forms::Label& label = f.Get<forms::Label>(dialog::Text(row.label));
  if (label.Caption() == dialog::Text(row.off)) {
    label.SetCaption(dialog::Text(row.on));
    return true;
  }
  if (label.Caption() == dialog::Text(row.on)) {
    label.SetCaption(dialog::Text(row.off));
    return false;
  }
  return std::nullopt;
}

// The item of page 2.1 takes the catalogue's caption for the option's
// value, while the dialog shows that page.
void RecaptionItem(Form1& f, const char* label, bool value) {
  if (f.panel.CurrentSection != 2 || f.dialog.SectionPage[2] != 1) return;
  const dialog::MenuPage* page = dialog::FindPage(2, 1);
  const dialog::MenuItem* item = page ? dialog::FindItem(*page, QString::fromLatin1(label)) : nullptr;
  if (!item) return;
  f.Get<forms::Label>(QString::fromLatin1(label)).SetCaption(dialog::Text(value ? item->caption : item->captionOff));
}

}  // namespace

void TaskPanel::RegisterPanelOptions() {
  form.dialog.handlers.Register(QStringLiteral("OpenMenu1216SMN1"), [this] { OpenMenu1216SMN1(); });
  form.dialog.handlers.Register(QStringLiteral("OpenMenu1218SMN1"), [this] { OpenMenu1218SMN1(); });
}

void TaskPanel::OpenMenu1216SMN1() {
  // The keeper reads the flag the next time it runs; nothing closes now.
  InsetHeightWatchOff = !InsetHeightWatchOff;
  RecaptionItem(form, "Label16", InsetHeightWatchOff);
  FlipRow(form, HeightWatchRow);
}

void TaskPanel::OpenMenu1218SMN1() {
  // A request while the panel is on its way (the inset row stays
  // clickable) would run inside the move and leave the flags describing
  // the other side: the click is logged and nothing more.
  if (PanelMoving) {
    form.shell.LogRefusal();
    return;
  }
  Form1& f = form;
  PanelMoving = true;
  struct EndOfMove {
    QPointer<QWidget> window;
    bool& moving;
    ~EndOfMove() {
      if (!window.isNull()) moving = false;
    }
  } endOfMove{f.Widget(), PanelMoving};

  TaskPanelOnRight = !TaskPanelOnRight;
  RecaptionItem(f, "Label18", TaskPanelOnRight);
  if (const auto side = FlipRow(f, PanelSideRow)) TaskPanelOnRight = *side;

  HideElementsBeforeMove();
  QPointer<QWidget> window = f.Widget();
  if (window.isNull()) return;

  forms::PictureBox& panel = f.Picture1;
  const double distance = std::abs((TaskPanelOnRight ? RightDock(f) : DockMargin) - panel.Left());
  forms::PassLoop loop(f, f.AnimationPassCounter, distance, SmallestStep);
  // Hundreds of small steps: one pass period each, whatever the passes
  // between them cost.
  loop.PaceEachStep(1);
  auto more = [&] { return TaskPanelOnRight ? RightDock(f) > panel.Left() : panel.Left() > DockMargin; };
  while (more()) {
    if (!loop.Turn()) break;
    // Due also past the threshold: the counter is shared, and a move started
    // from inside an animation of a higher threshold begins above it.
    if (!loop.Due(MoveThreshold)) continue;
    const int step = MoveStep(f.dialog.DropSpeed);
    panel.SetLeft(panel.Left() + (TaskPanelOnRight ? step : -step));
    loop.Stepped();
  }
  if (loop.WindowGone()) return;

  // A last step that went past the edge is corrected; the Top never changes.
  panel.SetLeft(TaskPanelOnRight ? RightDock(f) : DockMargin);
  ShowElementsAfterMove();
}

void TaskPanel::HideElementsBeforeMove() {
  Form1& f = form;
  QPointer<QWidget> window = f.Widget();
  DialogOpenBeforeMove = f.Picture6.Width() > OpenAbove;
  // It closes towards the old side: DialogOpensLeft still tells that one.
  if (DialogOpenBeforeMove) f.dialog.HideSupMenu();
  if (window.isNull()) return;
  NoticeOpenBeforeMove = f.Picture36.Width() > OpenAbove;
  if (NoticeOpenBeforeMove) HideErrorText();
  if (window.isNull()) return;
  // Closing the dialog may have resumed a reading it had paused; a running
  // reading stops now and comes back when the panel has docked. A reading
  // the user paused stays paused.
  f.reading.PauseForPanelMove();
}

void TaskPanel::ShowElementsAfterMove() {
  Form1& f = form;
  QPointer<QWidget> window = f.Widget();
  // Set from the side the panel now stands at, not toggled: the dialog
  // opens on the panel's free side whatever happened meanwhile.
  DialogOpensLeft = TaskPanelOnRight;
  f.reading.TextPosition();
  if (window.isNull()) return;
  if (DialogOpenBeforeMove) f.dialog.ShowSupMenu();
  if (window.isNull()) return;
  if (NoticeOpenBeforeMove) ShowErrorTextGeneral();
}

}  // namespace taskpanel
