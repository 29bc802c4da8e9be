// The colour items of section 1, chosen by a click in the dialog with the
// scripted colour dialog: what seeds the dialog, what the chosen colour
// paints, what Cancel leaves, and the custom colours from one dialog to the
// next.

#include <QImage>
#include <QWidget>
#include <map>
#include <vector>

#include "../dialog/OpenDialogFixture.h"
#include "TaskPanelProbe.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

using dialog::Text;

constexpr forms::Colour Chosen = forms::RGB(0x12, 0x9A, 0x3C);

class ColourItems : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override { Started(); }
  Form1& F() { return *form; }
  support::ScriptedColourDialog& Dialog() { return services.colourDialog; }

  // Every colour of every control, to see that nothing changed.
  std::map<QString, std::vector<forms::Colour>> Colours() {
    std::map<QString, std::vector<forms::Colour>> all;
    for (const auto& control : F().Controls()) {
      std::vector<forms::Colour>& c = all[control->Name()];
      c = {control->BackColor(), control->ForeColor()};
      if (const auto* shape = dynamic_cast<const forms::Shape*>(control.get()))
        c.insert(c.end(), {shape->BorderColor(), shape->FillColor()});
    }
    all[QStringLiteral("Form1")] = {F().BackColor()};
    return all;
  }
  std::vector<storage::Variant> Fields() {
    const dialog::Dialog& d = F().dialog;
    return {d.SupMenuItemForeColor,       d.SupMenuHighlightColor, d.SupMenuExtraForeColor,
            d.SupMenuExtraHighlightColor, d.SupMenuTitleForeColor, d.SupMenuTitleBackColor,
            d.SupMenuTitleHighlightColor, d.InsetItemForeColor,    d.InsetHighlightColor};
  }
  forms::Colour Of(const char* name, char what) {
    const forms::Control& c = F().Get<forms::Control>(QString::fromLatin1(name));
    if (what == 'b') return c.BackColor();
    if (what == 'f') return c.ForeColor();
    return dynamic_cast<const forms::Shape&>(c).BorderColor();
  }
};

TEST_F(ColourItems, EachItemSeedsTheDialogAndPaintsItsControls) {
  struct Case {
    int page;
    const char* item;
    const char* seedControl;  // the control whose colour seeds the dialog
    char seedWhat;            // b back, f fore, r border
    std::vector<std::pair<const char*, char>> painted;
    storage::Variant dialog::Dialog::*field;
  };
  using D = dialog::Dialog;
  const Case cases[] = {
      {2, "Label7", "Picture28", 'b', {{"Picture28", 'b'}, {"Label19", 'b'}}, nullptr},
      {2, "Label8", "Label19", 'f', {{"Label19", 'f'}, {"Picture28", 'f'}, {"Picture29", 'f'}}, nullptr},
      {2, "Label9", "Shape1", 'r', {{"Shape1", 'r'}}, nullptr},
      {3,
       "Label7",
       "Picture1",
       'b',
       {{"Picture1", 'b'},
        {"Picture36", 'b'},
        {"Picture3", 'b'},
        {"Picture20", 'b'},
        {"Picture32", 'b'},
        {"Picture22", 'b'},
        {"Picture38", 'b'}},
       nullptr},
      {3, "Label8", "Label1", 'f', {{"Label1", 'f'}, {"Label4", 'f'}, {"Label27", 'f'}}, nullptr},
      {3, "Label9", "Label46", 'b', {{"Label46", 'b'}, {"Label91", 'b'}, {"Label88", 'b'}}, nullptr},
      {3,
       "Label16",
       "Picture11",
       'b',
       {{"Picture11", 'b'}, {"Picture24", 'b'}, {"Picture16", 'b'}, {"Picture26", 'b'}},
       nullptr},
      {3,
       "Label18",
       "Label38",
       'f',
       {{"Label38", 'f'}, {"Label99", 'f'}, {"Label115", 'f'}, {"Shape21", 'r'}},
       &D::InsetItemForeColor},
      {3,
       "Label22",
       "Picture19",
       'f',
       {{"Picture19", 'f'}, {"Picture22", 'f'}, {"Picture33", 'f'}, {"Picture37", 'f'}},
       &D::InsetHighlightColor},
      {4, "Label7", "Picture7", 'b', {{"Picture7", 'b'}, {"Frame1", 'b'}, {"Frame4", 'b'}}, nullptr},
      {4,
       "Label8",
       "Frame1",
       'f',
       {{"Frame1", 'f'}, {"Label7", 'f'}, {"Label123", 'f'}, {"Label117", 'f'}},
       &D::SupMenuItemForeColor},
      {4, "Label9", "Label24", 'b', {{"Label24", 'b'}}, &D::SupMenuHighlightColor},
      {4, "Label21", "Picture6", 'b', {{"Picture6", 'b'}}, &D::SupMenuTitleBackColor},
      {4, "Label11", "Label5", 'f', {{"Label5", 'f'}}, &D::SupMenuTitleForeColor},
      {4, "Label23", "Label26", 'b', {{"Label26", 'b'}}, &D::SupMenuTitleHighlightColor},
      {4, "Label16", "Picture8", 'b', {{"Picture8", 'b'}}, nullptr},
      {4, "Label18", "Label6", 'f', {{"Label6", 'f'}, {"Label15", 'f'}, {"Shape19", 'r'}}, &D::SupMenuExtraForeColor},
      {4, "Label22", "Label25", 'b', {{"Label25", 'b'}}, &D::SupMenuExtraHighlightColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("page 1.%1 %2").arg(c.page).arg(QLatin1String(c.item)).toStdString());
    OpenOn(1, c.page);
    forms::Label& item = F().Get<forms::Label>(QString::fromLatin1(c.item));
    ASSERT_TRUE(item.Visible());
    // Cancel first: nothing changes (the pointer is on the item already, so
    // that its hover look is not taken for a change).
    input->Move(item);
    const auto before = Colours();
    const auto fields = Fields();
    const forms::Colour seed = forms::FromQColor(forms::ToQColor(Of(c.seedControl, c.seedWhat)));
    Dialog().Cancel();
    input->Click(item);
    ASSERT_EQ(Dialog().requests.size(), 1);
    EXPECT_EQ(static_cast<forms::Colour>(Dialog().requests.last().seed), seed);
    EXPECT_TRUE(Colours() == before);
    EXPECT_TRUE(Fields() == fields);
    // OK paints.
    Dialog().Answer(static_cast<platform::ColourValue>(Chosen));
    input->Click(item);
    for (const auto& [control, what] : c.painted) EXPECT_EQ(Of(control, what), Chosen) << control;
    if (c.field) {
      EXPECT_EQ(F().dialog.*(c.field), storage::Variant::Long(Chosen));
    }
    Dialog().requests.clear();
  }
}

// The letters of the reading text start as the system's window-text colour:
// the dialog opens on the colour it stands for, never on the code of it.
TEST_F(ColourItems, ASystemColourSeedsTheDialogAsItsColour) {
  OpenOn(1, 2);
  ASSERT_EQ(F().Label19.ForeColor(), forms::SysWindowText);
  input->Click(F().Label8);
  ASSERT_EQ(Dialog().requests.size(), 1);
  const auto seed = Dialog().requests.last().seed;
  EXPECT_EQ(seed & 0x80000000u, 0u);
  EXPECT_EQ(forms::ToQColor(static_cast<forms::Colour>(seed)), forms::ToQColor(forms::SysWindowText));
}

TEST_F(ColourItems, CustomColoursCarryOverOnlyFromAnOk) {
  OpenOn(1, 4);
  platform::CustomColours mine{};
  for (size_t i = 0; i < mine.size(); ++i) mine[i] = static_cast<platform::ColourValue>(0x010203 * (i + 1));
  Dialog().Answer({0x123456, mine});
  input->Click(F().Label8);
  Dialog().Cancel();
  input->Click(F().Label9);
  input->Click(F().Label11);
  ASSERT_EQ(Dialog().requests.size(), 3);
  platform::CustomColours white{};
  white.fill(0xFFFFFF);
  EXPECT_EQ(Dialog().requests[0].custom, white);
  EXPECT_EQ(Dialog().requests[1].custom, mine);
  // A cancelled dialog's custom colours are not kept.
  EXPECT_EQ(Dialog().requests[2].custom, mine);
  EXPECT_EQ(F().shell.CustomColors, mine);
}

// The program's background colour takes the wallpaper's place, even when it
// is the colour the window had, and the wallpaper item offers it back.
TEST_F(ColourItems, TheProgramsBackgroundColourWipesTheWallpaper) {
  Form1& f = F();
  OpenOn(1, 1);
  ASSERT_EQ(f.Label21.Caption(), QStringLiteral("Удалить фоновые обои"));
  const QPoint corner(f.Widget()->width() - 20, f.Widget()->height() - 20);
  const QColor wallpaper = f.Widget()->grab().toImage().pixelColor(corner);
  Dialog().Answer(static_cast<platform::ColourValue>(f.BackColor()));
  input->Click(f.Label11);
  EXPECT_TRUE(f.appearance.WallpaperRemoved);
  EXPECT_EQ(f.Label21.Caption(), QStringLiteral("Вернуть фоновые обои"));
  EXPECT_EQ(f.Picture29.BackColor(), f.BackColor());
  const QColor after = f.Widget()->grab().toImage().pixelColor(corner);
  EXPECT_EQ(after, forms::ToQColor(f.BackColor()));
  EXPECT_NE(after, wallpaper);
  // The window keeps its colour over a resize: the wallpaper stays away.
  f.appearance.Form_Resize();
  EXPECT_EQ(f.Widget()->grab().toImage().pixelColor(corner), forms::ToQColor(f.BackColor()));
}

// The task panel's colour keeps each notice arrow's glyph: "<" beside an
// open notice, ">" for an armed section, nothing for the others.
TEST_F(ColourItems, ThePanelsColourKeepsTheNoticeArrows) {
  Form1& f = F();
  f.panel.RaiseArmedNotice(3, QStringLiteral("1501_SD"), QStringLiteral("Проверка"));
  TaskPanelProbe::ShowErrorTextParam(f.panel, 5);
  OpenOn(1, 3);
  Dialog().Answer(static_cast<platform::ColourValue>(Chosen));
  input->Click(f.Label7);
  EXPECT_EQ(f.Picture32.Tag(), f.Picture36.Visible() ? QStringLiteral("<") : QStringLiteral(">"));
  EXPECT_EQ(f.Picture34.Tag(), QStringLiteral(">"));
  for (forms::PictureBox* arrow : {&f.Picture30, &f.Picture31, &f.Picture33, &f.Picture35})
    EXPECT_TRUE(arrow->Tag().isEmpty()) << arrow->Name().toStdString();
  EXPECT_EQ(f.Picture32.BackColor(), Chosen);
}

// The password box takes the body's colour while it is disabled, and the
// user-name box's while it is enabled.
TEST_F(ColourItems, TheDialogsBodyColourAndThePasswordBox) {
  Form1& f = F();
  for (const bool enabled : {false, true}) {
    f.Text3.SetEnabled(enabled);
    OpenOn(1, 4);
    Dialog().Answer(static_cast<platform::ColourValue>(Chosen));
    input->Click(f.Label7);
    EXPECT_EQ(f.Text3.BackColor(), enabled ? f.Text2.BackColor() : Chosen) << enabled;
  }
}

}  // namespace
}  // namespace appearancetest
