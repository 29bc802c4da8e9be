// The colour items whose paint is more than a list of controls: the
// program's background, the task panel, the insets' highlight and the
// dialog's body.

#include "appearance/Appearance.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace appearance {

namespace {

const QString RemoveWallpaper = QStringLiteral("Удалить фоновые обои");
const QString RestoreWallpaper = QStringLiteral("Вернуть фоновые обои");

// A printed section title (sections 5 and 6) drawn again in its box.
void ReprintTitle(const taskpanel::Section& section) {
  section.titleBox->Cls();
  section.titleBox->Print(section.titleText);
}

}  // namespace

void Appearance::ProgramBackColor(forms::Colour colour) {
  // The plain colour takes the place of the wallpaper or picture, also when
  // it is the colour the window had.
  form.SetBackColor(colour);
  form.Cls();
  form.Picture29.SetBackColor(colour);
  if (!form.ModifyPictureTimer.Enabled()) BackgroundPictureLoaded = false;
  for (forms::Label* item : {&form.Label21, &form.Label44})
    if (item->Caption() == RemoveWallpaper) item->SetCaption(RestoreWallpaper);
  WallpaperRemoved = true;
}

void Appearance::TaskPanelBackColor(forms::Colour colour) {
  for (forms::PictureBox* box : {&form.Picture1, &form.Picture36, &form.Picture37, &form.Picture38})
    box->SetBackColor(colour);
  taskpanel::TaskPanel& panel = form.panel;
  for (int k = 1; k <= taskpanel::SectionCount; ++k) {
    const taskpanel::Section& section = panel.Sections(k);
    section.header->SetBackColor(colour);
    section.noticeArrow->SetBackColor(colour);
    section.noticeArrow->Cls();
    // An armed section's arrow shows its glyph again; the others stay empty.
    if (panel.NoticeArmed[k]) panel.PrintNoticeGlyph(k);
    if (section.titleBox) {
      section.titleBox->SetBackColor(colour);
      ReprintTitle(section);
    }
  }
}

void Appearance::InsetHighlightColour(forms::Colour colour) {
  for (int k : {6, 5}) {
    const taskpanel::Section& section = form.panel.Sections(k);
    section.titleBox->SetForeColor(colour);
    ReprintTitle(section);
  }
  for (int k = 1; k <= taskpanel::SectionCount; ++k) {
    forms::PictureBox& arrow = *form.panel.Sections(k).noticeArrow;
    arrow.SetForeColor(colour);
    arrow.Cls();
    arrow.Print(arrow.Tag());
  }
  for (forms::PictureBox* button : {&form.Picture37, &form.Picture38}) {
    button->SetForeColor(colour);
    button->Cls();
    button->Print(QStringLiteral("<"));
  }
}

void Appearance::DialogBodyBackColor(forms::Colour colour) {
  for (forms::Control* body : {static_cast<forms::Control*>(&form.Picture7), static_cast<forms::Control*>(&form.Frame1),
                               static_cast<forms::Control*>(&form.Frame2), static_cast<forms::Control*>(&form.Frame3),
                               static_cast<forms::Control*>(&form.Frame4)})
    body->SetBackColor(colour);
  // A disabled password box blends into the body; an enabled one looks like
  // the user-name box.
  form.Text3.SetBackColor(form.Text3.Enabled() ? form.Text2.BackColor() : colour);
}

}  // namespace appearance
