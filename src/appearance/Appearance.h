#pragma once
// Colours, fonts and hover options of the panel, insets, dialog and reading
// text; the window background and the slide show.

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "appearance/PictureTurns.h"
#include "forms/Colour.h"

namespace forms {
class Control;
class DrawingControl;
}  // namespace forms
class Form1;
struct AppearanceProbe;

namespace appearance {

// What a font change fits the task panel to: the section titles or the
// insets' labels.
enum class Relayout { None, Title, Item };

// The built-in wallpaper among the program's own pictures, as the pixels it
// is painted with (unpacked at start, never decoded).
inline const QString WallpaperPath = QStringLiteral(":/assets/wallpaper.pixels");

class Appearance {
 public:
  explicit Appearance(Form1& form);

  int BackgroundMode = 1;
  int BackgroundModeChoice = 1;
  int SlideShowTransition = 1;
  bool WallpaperRemoved = false;
  // Paints the built-in wallpaper stretched over the window.
  void PaintWallpaper();
  // The window changed its size.
  void Form_Resize();
  // Asks for a picture whose folder becomes the slide show's source, and
  // starts the show with it.
  void SlideShowOpenPicture();
  // Takes `road` of `item` (the handler it stands for), which reads a
  // picture or changes what the background shows, in its turn
  // (PictureTurns.h); a road that waits keeps the double-click mark it came
  // with, and no other, and the place of the press it came with.
  void InTurn(const QString& item, PictureTurns::Road road);
  // Registers the page handler `name`, whose item runs `road` in its turn
  // under that name.
  void RegisterInTurn(const QString& name, PictureTurns::Road road);
  // Places the inset's slide preview Picture16 under section 1's slot 2,
  // centred in the inset.
  void SlideShowPicturePosition();
  // A slide preview is on the screen: the inset's, or the dialog's while it
  // shows page 1.1.
  bool SlidePreviewShown() const;
  // The slide show's timers stop when no preview is left to show it.
  void StopSlideShowUnlessPreviewShown();

  // --- Colour items ---
  void RegisterColourItems();

  // --- Two-state look options ---
  void RegisterTwoStateItems();

  // --- Font items ---
  void RegisterFontItems();

  // --- Mouse pointer items ---
  void RegisterPointerItems();

  // --- Window background ---
  // A drop of Picture9 on the window background during a placement.
  void PlacementDroppedOnForm(float X, float Y);
  void RegisterBackgroundItems();

  // --- Slide show ---
  // A show runs while either timer does: the transition's or the hold's.
  bool SlideShowRunning() const;
  // Registers the show's items and wires its timers and previews.
  void RegisterSlideShowItems();

 private:
  // The tests read the look's own records and take its steps through it.
  friend struct ::AppearanceProbe;

  bool BackgroundPictureLoaded = false;

  // The roads that read a picture or change what the background shows, one
  // after another.
  PictureTurns turns;

  // --- Colour items ---
  // The seed of the colour dialog: the colour of the target named by
  // property (1 border, 2 back, 3 fore), a system colour translated.
  forms::Colour InitialColor = 0;
  // The colour the dialog gave after OK.
  forms::Colour ChosenColor = 0;
  forms::Colour ChooseControlColor(const forms::Control& target, int property);
  // Shows the colour dialog seeded from the target and the custom colours;
  // on OK keeps its custom colours and ChosenColor and says true.
  bool AskColour(const forms::Control& target, int property);
  // The colour item that a page handler of this name stands for.
  void RunColourItem(const QString& handler);
  // The paints of the colour items that do more than paint a list.
  void ProgramBackColor(forms::Colour colour);
  void TaskPanelBackColor(forms::Colour colour);
  void InsetHighlightColour(forms::Colour colour);
  void DialogBodyBackColor(forms::Colour colour);

  // --- Two-state look options ---
  void RunTwoStateItem(const QString& handler);

  // --- Font items ---
  // The last font dialog ended with OK.
  bool FontChosen = false;
  // Opens the font dialog on the target's font; on OK gives the target the
  // chosen face (nothing else of the font) and says true.
  bool SetFont(forms::Control& target);
  void RunFontItem(const QString& handler);
  // Fits the task panel's width to the titles' and the insets' texts, and
  // brings along what follows its width.
  void TaskPanelRelayout(Relayout variant);

  // --- Mouse pointer items ---
  // "Выбрать указатель мыши": asks for a pointer file and puts its pointer
  // in place of the arrow; a file that gives no pointer changes nothing and
  // the user is told beside section 1.
  void OpenMenu1112FMN1();
  // "Указатель по - умолчанию": the arrow the program started with.
  void OpenMenu1123FMN1();

  // --- Window background ---
  // 1 while a placement of the picture by hand runs.
  int ManualPlacementState = 0;
  // The pointer's place inside Picture9 at its last move: the grab point of
  // the placement's drag. 32-bit, so that a grab far into a large picture
  // fits.
  qint32 PictureGrabX = 0;
  qint32 PictureGrabY = 0;
  // Asks for a picture while none is loaded (or on the double-click mark)
  // and loads it into Picture9; then centres Picture9. A file that cannot
  // be loaded counts as Cancel, told in a notice beside section 1. True when
  // a picture was chosen and loaded (its path is the open-file record's).
  bool OpenPicture();
  // Centres Picture9 in the window.
  void PictureTopLeft();
  // Paints PBox's picture on Frm; Meth 0 tiles it.
  void SetFormBackground(forms::DrawingControl& Frm, forms::DrawingControl& PBox, qint32 Meth);
  // Hides the interface for a placement by hand, or shows it again.
  void HideShowElements();
  // The dialog is open, shown or set aside for a placement by hand.
  bool DialogOpenBehindPlacement() const;
  // Paints the picture where Picture9 lies and ends the placement.
  void MovePicture();
  // The second press of a double click that started a placement by hand,
  // and its release, the pointer kept still, on what the window shows there
  // now: the picture being placed takes them as a drop where it stands.
  void SecondPressOnPlacement();
  // Makes the slide on display (Picture27) the background.
  void SetPicture();
  // The layout item k (1 stretch, 2 tile, 3 centre, 4 by hand).
  void BackgroundLayoutItem(int k);
  // "Удалить фоновые обои" / "Вернуть фоновые обои".
  void OpenMenu1121FMN1();
  void Picture9_MouseMove(float X, float Y);
  void Picture9_DragDrop(float X, float Y);
  // Paints Picture9 on the cleared window by layout 1..4 (4 starts a
  // placement by hand); any other value paints nothing.
  void PaintLayout(int layout);
  void WirePicture9();

  // --- Slide show ---
  QString SlideShowFolder;  // the chosen picture's folder, ending with "/"
  QString SlideShowFile;    // the name the next load tick reads; "" once the listing is exhausted
  QStringList SlideShowListing;
  int SlideShowListingIndex = 0;
  bool SlideShowStarted = false;
  quint8 SlideShowFadeStep = 0;
  qint16 SlideShowFadeDelta = -10;
  qint32 SlideShowBlendFunction = 0;
  // The slide on display, scaled once to the previews' fitted place, so
  // that a tick of the transition never scales the full picture.
  QImage SlideShowFitted;
  QRectF SlideShowFittedPlace;
  qint64 SlideShowFittedKey = 0;
  // "Запустить показ картинок" / "Остановить показ картинок", in the dialog
  // and in the inset: stops a running show, else starts or resumes one.
  void OpenMenu1151FMN1();
  // Starts the show (asking for its first picture) or resumes a stopped one,
  // where a preview shows it; a running show goes on. What a click on a
  // preview does.
  void StartSlideShow();
  void StopSlideShow();
  // The dialog's start/stop item and the inset's row name the state in force.
  void ShowSlideShowState();
  void OpenMenu1152FMN1();
  void OpenMenu1153FMN1();
  void OpenMenu1154FMN1();
  void ModifyPictureTimer_Timer();
  void SlideShowTimer_Timer();
  void NextPicture();
  void SlidePreview_Click(forms::Control& preview);
  void SlidePreview_DblClick(forms::Control& preview);

  Form1& form;
  // The window's drawing count when the wallpaper was last painted.
  quint64 wallpaperDrawing_ = 0;
  // Where (the window's pixels) the press was that the road taken last in
  // turn came with.
  QPoint roadPress_;
};

}  // namespace appearance
