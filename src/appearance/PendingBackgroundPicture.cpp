// Not built yet in full: the background's picture dialog and the slide made
// the background, as far as the slide show needs them. The layout items
// replace both; until they come the layout in force is the start's,
// stretched.

#include "appearance/Appearance.h"
#include "mainwindow/Form1.h"
#include "storage/FileQueries.h"

namespace appearance {

namespace {

// Picture9 centred in the window, from the window's outer size.
void PictureTopLeft(Form1& form) {
  form.Picture9.SetLeft(static_cast<float>((form.Width() - form.Picture9.Width()) / 2));
  form.Picture9.SetTop(static_cast<float>((form.Height() - form.Picture9.Height()) / 2));
}

}  // namespace

bool Appearance::OpenPicture() {
  bool loaded = false;
  if (!BackgroundPictureLoaded || form.AnimationPassCounter == 2) {
    const std::optional<QString> chosen = form.shell.GetOpenFileName(
        {{QStringLiteral("Графические файлы"), QStringLiteral("*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur")}});
    if (chosen) {
      const QString path = chosen->trimmed();
      // A file that holds no picture we can read is a Cancel the user is
      // told about: every picture and state stays as it was.
      try {
        form.Picture9.SetPicture(forms::LoadPicture(path));
        BackgroundPictureLoaded = true;
        loaded = true;
      } catch (const std::exception&) {
        form.panel.RaiseNotice(1, QStringLiteral("Не удалось открыть рисунок"), storage::FileName(path));
      }
    }
  }
  PictureTopLeft(form);
  return loaded;
}

void Appearance::SetPicture() {
  form.Picture9.SetPicture(form.Picture27.Picture());
  form.Picture39.SetPicture(form.Picture9.Picture());
  PictureTopLeft(form);
  form.Cls();
  if (BackgroundMode == 1) PaintWallpaper();
  for (forms::Label* label : {&form.Label21, &form.Label44})
    if (label->Caption() == QStringLiteral("Вернуть фоновые обои"))
      label->SetCaption(QStringLiteral("Удалить фоновые обои"));
  WallpaperRemoved = false;
}

}  // namespace appearance
