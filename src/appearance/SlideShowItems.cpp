// The slide show's items on page 1.1 and their inset rows: start and stop,
// the speed, the two transitions; and the previews' own events. A show
// takes every normal file of the folder of a picture the user chooses.

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "storage/FolderListing.h"
#include "taskpanel/TaskPanel.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace appearance {

namespace {

const char* const StartText = "Запустить показ картинок";
const char* const StopText = "Остановить показ картинок";

// The speed item: the interval in force, the caption naming it, and the
// interval one click moves on to (fast, slow, normal, fast).
struct Speed {
  int interval;
  const char* caption;
  int next;
};
constexpr Speed Speeds[] = {
    {1000, "Показывать ускоренно", 25000},
    {5000, "Показывать нормально", 1000},
    {25000, "Показывать медленно", 5000},
};

struct TransitionItem {
  const char* handler;
  const char* pageLabel;
  int transition;
};
constexpr TransitionItem TransitionItems[] = {
    {"OpenMenu1152FMN1", "Label52", 1},
    {"OpenMenu1154FMN1", "Label54", 2},
};

// clang-format on

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

bool ShowsStartOrStop(const forms::Label& label) {
  return label.Caption() == Text(StartText) || label.Caption() == Text(StopText);
}

bool PageOneOneCurrent(Form1& form) { return form.panel.CurrentSection == 1 && form.dialog.SectionPage[1] == 1; }

const Speed* SpeedOf(int interval) {
  for (const Speed& speed : Speeds)
    if (speed.interval == interval) return &speed;
  return nullptr;
}

// The chosen transition is marked among the dialog's items (on page 1.1)
// and among the inset's rows; it applies from the next tick.
void ChooseTransition(Form1& form, const TransitionItem& item) {
  if (PageOneOneCurrent(form)) {
    form.dialog.SecondMenuSetColor_114();
    form.Get<forms::Label>(QString::fromLatin1(item.pageLabel))
        .SetForeColor(static_cast<forms::Colour>(form.dialog.SupMenuHighlightColor.AsLong()));
  }
  form.appearance.SlideShowTransition = item.transition;
  form.dialog.SetLightOnChosenLabel_113();
}

}  // namespace

bool Appearance::SlideShowRunning() const { return form.ModifyPictureTimer.Enabled() || form.SlideShowTimer.Enabled(); }

void Appearance::ShowSlideShowState() {
  const QString caption = Text(SlideShowRunning() ? StopText : StartText);
  // The dialog's labels show this item only on page 1.1, and the inset's
  // row 1 may show another group's item: only the start/stop copies are
  // captioned.
  if (PageOneOneCurrent(form) && ShowsStartOrStop(form.Label51)) form.Label51.SetCaption(caption);
  if (ShowsStartOrStop(form.Label42)) form.Label42.SetCaption(caption);
}

void Appearance::SlideShowOpenPicture() {
  form.ModifyPictureTimer.SetEnabled(false);
  form.SlideShowTimer.SetEnabled(false);
  SlideShowFadeStep = 0;
  SlideShowFadeDelta = -10;
  // Cancelled, or a file that is no picture: the timers stay stopped, the
  // folder and its listing stay as they were.
  if (!OpenPicture()) {
    ShowSlideShowState();
    return;
  }

  const QString chosen = form.shell.OpenFileRecordPath.trimmed();
  SlideShowFolder = storage::ParentFolder(chosen);
  if (!SlideShowFolder.endsWith(QLatin1Char('/'))) SlideShowFolder += QLatin1Char('/');
  SlideShowListing = storage::NormalFileNames(SlideShowFolder);
  SlideShowListingIndex = 0;
  SlideShowFile = SlideShowListing.isEmpty() ? QString() : SlideShowListing.front();
  SlideShowStarted = true;
  form.ModifyPictureTimer.SetEnabled(true);
  ShowSlideShowState();
}

void Appearance::StartSlideShow() {
  // A show runs only while a preview shows it: with none on the screen its
  // first tick would stop it again, so nothing is asked and nothing starts.
  if (SlideShowRunning() || !SlidePreviewShown()) return;
  if (!SlideShowStarted) {
    form.AnimationPassCounter = 2;
    SlideShowOpenPicture();
    return;
  }
  // A stopped show goes on where it stopped, with its folder and listing.
  form.ModifyPictureTimer.SetEnabled(true);
  ShowSlideShowState();
}

void Appearance::StopSlideShow() {
  form.ModifyPictureTimer.SetEnabled(false);
  form.SlideShowTimer.SetEnabled(false);
  ShowSlideShowState();
}

void Appearance::OpenMenu1151FMN1() {
  // The dialog's item and the inset's row both name the state in force, so
  // a click on either does what its caption says: a running show stops,
  // wherever the click came from and whichever previews are on the screen.
  if (SlideShowRunning())
    StopSlideShow();
  else
    StartSlideShow();
}

void Appearance::OpenMenu1153FMN1() {
  if (PageOneOneCurrent(form)) {
    if (const Speed* now = SpeedOf(form.SlideShowTimer.Interval())) {
      form.SlideShowTimer.SetInterval(now->next);
      form.Label53.SetCaption(Text(SpeedOf(now->next)->caption));
    }
  }
  // The inset row moves on from the speed its own caption names.
  for (const Speed& shown : Speeds) {
    if (form.Label43.Caption() != Text(shown.caption)) continue;
    form.Label43.SetCaption(Text(SpeedOf(shown.next)->caption));
    form.SlideShowTimer.SetInterval(shown.next);
    break;
  }
}

void Appearance::OpenMenu1152FMN1() { ChooseTransition(form, TransitionItems[0]); }
void Appearance::OpenMenu1154FMN1() { ChooseTransition(form, TransitionItems[1]); }

void Appearance::SlidePreview_Click(forms::Control& preview) {
  form.shell.LogAction(preview.Name(), false, QStringLiteral("CLICK"));
  // The preview's click and double click are one item: a double click's
  // road takes the place of its click's.
  InTurn(preview.Name(), [this] {
    if (BackgroundPictureLoaded) {
      // Only a slide really on display becomes the background: during the
      // first cycle of the first show there is none yet.
      if (!form.Picture27.Picture().IsEmpty()) SetPicture();
    } else {
      StartSlideShow();
    }
  });
  form.panel.FrameDragOverFalse();
}

void Appearance::SlidePreview_DblClick(forms::Control& preview) {
  form.shell.LogAction(preview.Name(), false, QStringLiteral("DOUBLE_CLICK"));
  InTurn(preview.Name(), [this] { StartSlideShow(); });
}

void Appearance::RegisterSlideShowItems() {
  const std::pair<const char*, void (Appearance::*)()> handlers[] = {
      {"OpenMenu1151FMN1", &Appearance::OpenMenu1151FMN1},
      {"OpenMenu1152FMN1", &Appearance::OpenMenu1152FMN1},
      {"OpenMenu1153FMN1", &Appearance::OpenMenu1153FMN1},
      {"OpenMenu1154FMN1", &Appearance::OpenMenu1154FMN1},
  };
  for (const auto& [name, handler] : handlers)
    RegisterInTurn(QString::fromLatin1(name), [this, h = handler] { (this->*h)(); });

  // A load tick reads a slide: the clicks that come meanwhile wait for it.
  form.ModifyPictureTimer.Tick = [this] { turns.Run([this] { ModifyPictureTimer_Timer(); }); };
  form.SlideShowTimer.Tick = [this] { SlideShowTimer_Timer(); };
  for (forms::PictureBox* preview : {&form.Picture16, &form.Picture17}) {
    preview->Click = [this, preview] { SlidePreview_Click(*preview); };
    preview->DblClick = [this, preview] { SlidePreview_DblClick(*preview); };
    preview->MouseMove = [this](int, int, float, float) { form.dialog.LabelMouseMove(); };
  }
}

}  // namespace appearance
