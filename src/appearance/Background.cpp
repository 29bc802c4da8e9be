// The window background of page 1.1: the picture the user chooses, painted
// stretched, tiled, centred or placed by hand, and the built-in wallpaper
// taken away and brought back. Nothing of it is kept between runs.

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "forms/Error.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "taskpanel/TaskPanel.h"

namespace appearance {

namespace {

const QString RemoveWallpaper = QStringLiteral("Удалить фоновые обои");
const QString RestoreWallpaper = QStringLiteral("Вернуть фоновые обои");

constexpr const char* LayoutHandlers[] = {"OpenMenu1107FMN1", "OpenMenu1108FMN1", "OpenMenu1109FMN1",
                                          "OpenMenu1110FMN1"};

// The wallpaper item's two captions, on the dialog's item and on the inset
// row: each copy that reads `from` reads `to` afterwards.
void Recaption(Form1& form, const QString& from, const QString& to) {
  for (forms::Label* item : {&form.Label21, &form.Label44})
    if (item->Caption() == from) item->SetCaption(to);
}

}  // namespace

bool Appearance::OpenPicture() {
  bool loaded = false;
  if (!BackgroundPictureLoaded || form.AnimationPassCounter == 2) {
    // The kinds of picture the window can show, and no other.
    const std::optional<QString> chosen =
        form.shell.GetOpenFileName({{QStringLiteral("Графические файлы"),
                                     QStringLiteral("*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.png;*.wmf;*.emf;*.ico;*.cur")}});
    if (chosen) {
      const QString path = chosen->trimmed();
      // A file that holds no picture we can show is as good as Cancel: what
      // the window shows and the picture loaded before stay as they were.
      try {
        const PictureTurns::Read reading(turns);
        form.Picture9.SetPicture(forms::LoadPicture(path));
        BackgroundPictureLoaded = true;
        loaded = true;
      } catch (const forms::Error&) {
        form.panel.RaiseNotice(1, QStringLiteral("Не удалось открыть рисунок"), storage::FileName(path));
      }
    }
  }
  PictureTopLeft();
  return loaded;
}

void Appearance::PictureTopLeft() {
  form.Picture9.SetLeft(static_cast<float>((form.Width() - form.Picture9.Width()) / 2));
  form.Picture9.SetTop(static_cast<float>((form.Height() - form.Picture9.Height()) / 2));
}

void Appearance::BackgroundLayoutItem(int k) {
  // With a picture to place, placing by hand hides the dialog and the panel
  // at the first press, so the second press of a double click never reaches
  // this item and asks for no file: it lands on what the window shows there
  // by then. A double click that waited for a reading acts so too.
  const bool secondPressElsewhere = k == 4 && BackgroundPictureLoaded && form.AnimationPassCounter == 2;
  if (secondPressElsewhere) form.AnimationPassCounter = 0;
  dialog::Dialog& d = form.dialog;
  const auto onPage = [&] { return form.panel.CurrentSection == 1 && d.SectionPage[1] == 1; };
  if (onPage()) d.SecondMenuSetColor_111();
  OpenPicture();
  // Asked again: the window answers while the picture is read, and a click
  // meanwhile may have brought another page whose items these labels are.
  if (onPage()) {
    forms::Label* items[] = {&form.Label7, &form.Label8, &form.Label9, &form.Label10};
    items[k - 1]->SetForeColor(static_cast<forms::Colour>(d.SupMenuHighlightColor.AsLong()));
  }
  BackgroundModeChoice = k;
  if (BackgroundPictureLoaded) {
    // Another layout asked while the picture is placed by hand (a click
    // that waited for a reading) ends the placing: the interface comes back
    // and the picture is drawn once, where the new layout puts it.
    if (ManualPlacementState == 1 && k != 4) {
      ManualPlacementState = 0;
      HideShowElements();
    }
    form.Cls();
    PaintLayout(k);
  }
  BackgroundMode = k;
  d.SetLightOnChosenLabel_111();
  if (secondPressElsewhere) SecondPressOnPlacement();
}

void Appearance::OpenMenu1121FMN1() {
  if (WallpaperRemoved) {
    PaintWallpaper();
    Recaption(form, RestoreWallpaper, RemoveWallpaper);
    WallpaperRemoved = false;
    return;
  }
  // Black, then white, then the program's colour: the window shows the
  // plain colour whatever it showed before.
  form.SetBackColor(0);
  form.SetBackColor(0xFFFFFF);
  form.SetBackColor(form.Picture29.BackColor());
  Recaption(form, RemoveWallpaper, RestoreWallpaper);
  WallpaperRemoved = true;
}

void Appearance::SetPicture() {
  // Before the first slide is shown there is nothing to make the
  // background: the chosen picture and the wallpaper stay.
  if (form.Picture27.Picture().IsEmpty()) return;
  Skip([&] { form.Cls(); });
  Skip([&] { form.Picture9.SetPicture(form.Picture27.Picture()); });
  Skip([&] { form.Picture39.SetPicture(form.Picture9.Picture()); });
  Skip([&] { PictureTopLeft(); });
  Skip([&] { PaintLayout(BackgroundMode); });
  Skip([&] { Recaption(form, RestoreWallpaper, RemoveWallpaper); });
  WallpaperRemoved = false;
}

void Appearance::RegisterBackgroundItems() {
  for (int k = 1; k <= 4; ++k)
    RegisterInTurn(QString::fromLatin1(LayoutHandlers[k - 1]), [this, k] { BackgroundLayoutItem(k); });
  RegisterInTurn(QStringLiteral("OpenMenu1121FMN1"), [this] { OpenMenu1121FMN1(); });
  WirePicture9();
}

}  // namespace appearance
