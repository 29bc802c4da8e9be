// Start-up: the window's load handler, in the order the program has always
// started in. Up to the data folder every step only sets fields and control
// properties; from the data folder on a failing step is skipped.

#include "appearance/Appearance.h"
#include "dialog/SupMenuSettings.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Palette.h"
#include "mainwindow/SkipFailing.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"
#include "storage/OwnFolder.h"
#include "storage/WholeFile.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

namespace {

using palette::Charcoal;
using palette::White;

// "7" reads ".07."; a text outside 1..12 is shown as it was read.
QString MonthText(const QString& stored) {
  bool number = false;
  const int month = stored.toInt(&number);
  if (number && month >= 1 && month <= 12 && stored == QString::number(month))
    return QStringLiteral(".%1.").arg(month, 2, 10, QLatin1Char('0'));
  return stored;
}

}  // namespace

Shell::Shell(Form1& owner)
    : DialogLeftoversTimer(std::make_unique<forms::Timer>(QStringLiteral("DialogLeftoversTimer"))), form(owner) {}

void Shell::StartValues() {
  appearance::Appearance& look = form.appearance;
  dialog::SupMenuSettings& dialog = ::dialog::Settings(form);
  look.BackgroundMode = 1;
  dialog.SectionPage = {0, 1, 1, 1, 1, 1, 1};
  form.reading.ReadingMode = 1;
  dialog.SupMenuTitleBackColor = storage::Variant::Long(palette::Black);
  form.reading.TextSource = 1;
  form.Label6.SetCaption(QString());
  dialog.SupMenuPausesReading = true;
  dialog.SupMenuMoveLocked = true;
  dialog.SupMenuHideOnReading = false;

  // The dialog's grip spans the dialog; it starts no drag while moving the
  // dialog is locked.
  form.Label49.SetWidth(form.Picture6.Width());
  form.Label49.SetBackStyle(forms::Transparent);
  form.Label49.SetDragMode(forms::DragManual);
  dialog.SupMenuHoverUnderline = true;
  dialog.SupMenuHoverHighlight = dialog.SupMenuHoverBold = dialog.SupMenuHoverItalic = false;
  dialog.SupMenuExtraForeColor = storage::Variant::Long(White);
  dialog.SupMenuExtraHighlightColor = storage::Variant::Long(palette::Black);
  dialog.SupMenuItemForeColor = storage::Variant::Long(palette::Black);
  dialog.SupMenuHighlightColor = storage::Variant::Long(palette::DarkRed);
  dialog.SupMenuTitleHighlightColor = storage::Variant::Long(palette::PaleYellow);
  dialog.InsetHighlightColor = storage::Variant::Long(palette::GreyBlue);
  dialog.InsetItemForeColor = storage::Variant::Long(White);
  dialog.DropSpeed = 2;

  // Each section's dialog opens beside its header, the panel still at its
  // design width.
  for (int s = 1; s <= taskpanel::SectionCount; ++s) {
    dialog.SupMenuLeft[s] = static_cast<qint32>(form.Picture1.Left() + form.Picture1.Width() + 120);
    dialog.SupMenuTop[s] = static_cast<qint32>(form.Picture1.Top() + form.panel.Sections(s).header->Top() - 120);
  }

  ProgramVersion = QStringLiteral("1.0.0.0  -  BETA");
  dialog.InsetHoverUnderline = true;
  dialog.InsetHoverHighlight = dialog.InsetHoverBold = dialog.InsetHoverItalic = false;
  look.BackgroundModeChoice = 1;
  HeaderFadeAlpha = 255;
  HeaderFadeStep = storage::Variant::Integer(5);
  look.SlideShowTransition = 1;
}

void Shell::StartGeometry() {
  reading::Reading& reading = form.reading;
  reading.SetStartValues();
  form.HScroll1.SetValue(200);
  form.HScroll6.SetValue(400);
  reading.ChangeTextWidth();
  form.HScroll3.SetValue(1000);
  reading.ChangeTimeNumericData();
  // The tilt start values come after the bars: the characters bar, set while
  // section 3 still stands on page 1, has stored its value as the tilt angle
  // of the current mode and as the angle the tilted window is drawn at.
  reading.SetTiltStartValues();
  reading.ApplyLineRule();
  form.Picture28.SetHeight(form.Label19.Height());

  // Section 3 opens on page 3.2; the panel takes its colours, its working
  // width and empty insets.
  form.panel.SetStartState();
  form.Picture6.SetLeft(form.Picture1.Left() + form.Picture1.Width() + 120);
  form.Picture6.SetWidth(60);
  form.Picture6.SetHeight(60);

  for (forms::Label* link : {&form.Label5, &form.Label6, &form.Label13, &form.Label14, &form.Label15}) {
    link->SetBackColor(Charcoal);
    link->SetBackStyle(forms::Transparent);
    link->SetForeColor(White);
  }
  dialog::Settings(form).SupMenuTitleForeColor = storage::Variant::Long(White);

  form.Picture17.SetBackColor(form.Picture12.BackColor());
  form.Picture16.SetBackColor(form.Picture11.BackColor());

  form.Picture29.SetLeft((form.Width() - form.Picture1.Width() - 360 - form.Picture29.Width()) / 2 +
                         form.Picture1.Width() + 240);
  form.Picture29.SetTop((form.Height() - form.Picture29.Height()) / 2);
  reading.ConstantTiltAngle = true;
  reading.ConstantTiltAngleByMode.fill(true);
  form.panel.ErrorLabelsPosition();
}

void Shell::ReportUncleanEnd() {
  storage::FileTable& files = form.files;
  const int n = storage::ErrorListFileNumber;
  // Only a log that exists, can be read and holds something tells of a run
  // that did not end through the end of work; an unwritable data folder
  // tells of nothing.
  qint64 length = 0;
  const bool opened =
      Skip([&] { files.Open(n, SystemFolder() + QStringLiteral("/ErrorList"), storage::OpenMode::Append); });
  const bool measured = opened && Skip([&] { length = files.Lof(n); });
  if (measured && length > 0) {
    Skip([&] { files.Close(n); });
    PrintSystemInformation();
    form.Picture18.SetVisible(true);
    const int u = storage::UserInfoFileNumber;
    Skip([&] {
      files.Open(u, SystemFolder() + QStringLiteral("/UserInfo"), storage::OpenMode::Random, {.recordLength = 50});
    });
    Skip([&] {
      UserInfoValue = files.Get(u, 2);
      FailureDay = UserInfoValue.AsText();
    });
    Skip([&] {
      UserInfoValue = files.Get(u, 3);
      FailureMonth = MonthText(UserInfoValue.AsText());
    });
    Skip([&] {
      UserInfoValue = files.Get(u, 4);
      FailureYear = UserInfoValue.AsText() + QStringLiteral(" года");
    });
    Skip([&] {
      UserInfoValue = files.Get(u, 5);
      FailureTime = UserInfoValue.AsText();
    });
    Skip([&] { files.Close(u); });
  }
  Skip([&] { files.Close(n); });
}

void Shell::Form_Load() {
  if (!form.platform.instanceGuard.Acquire(QString::fromLatin1(InstanceGuardName))) {
    // Another copy runs: nothing is shown and no file is touched.
    InstanceRefused = true;
    return;
  }
  if (!form.platform.instanceGuard.Guarding())
    form.platform.messageBox.Tell(
        QStringLiteral("Ладовир 2"),
        QStringLiteral("Не удалось защитить папку данных от второй копии программы: в папке данных не удалось "
                       "создать файл блокировки. Не запускайте программу второй раз, пока она работает."));
  StartValues();
  StartGeometry();

  // The data folder in place of the Windows directory, under the root the
  // platform gives: absolute, so that it still names the same place after
  // the program enters its System folder below.
  const QString root = form.platform.dataPlace.Root();
  DataFolder = platform::DataFolderPath(root);
  Skip([&] { storage::MakeFolderPath(root); });
  Skip([&] { storage::MkDir(DataFolder); });
  // Below the data folder no link is followed: a link planted in place of
  // one of the program's files or folders never leads its writes elsewhere.
  storage::SetOwnFolder(DataFolder);
  MakeRoomForOwnEntries(true);
  Skip([&] { storage::MkDir(SystemFolder()); });
  MakeRoomForOwnEntries(false);
  OpenDialogSettingsFolder();

  OpenFileRecordPath = storage::HomeFolder();
  CustomColors.fill(White);
  OpenWorkTime();
  ReportUncleanEnd();
  Skip([&] { LoadTray(); });

  // Sections 1..4 open on their start pages with those pages' frames
  // pinned; sections 5 and 6 follow under section 4.
  Skip([&] { form.panel.OpenSectionsAtStartUp(); });
  Skip([&] {
    form.Picture6.SetHeight(60);
    form.Picture6.SetWidth(60);
  });
  // The printed titles of sections 5 and 6 stand in their headers from the
  // start, not only after the first mouse move.
  Skip([&] { AuthorizationLabelName(); });
  if (form.Picture18.Visible()) Skip([&] { ErrorLabelName(); });

  // Left-over temporary files of a run that did not end cleanly.
  Skip([&] { storage::ChDir(SystemFolder()); });
  for (const auto& [number, name] :
       {std::pair{storage::ClipBoardFileNumber, "ClipBoard"}, std::pair{storage::UpdateFileNumber, "UpdateFile"}}) {
    Skip([&] { form.files.Close(number); });
    Skip([&] { storage::Kill(SystemFolder() + QLatin1Char('/') + QLatin1String(name)); });
  }
  // A new action log that a kill stopped before it replaced the old one.
  Skip([&] { storage::RemoveLeftoverTemporaries(SystemFolder() + QStringLiteral("/ErrorList")); });

  Skip([&] { form.appearance.PaintWallpaper(); });
  form.Show();
}

}  // namespace shell
