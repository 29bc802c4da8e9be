// The nineteen colour items of section 1: each opens the colour dialog on
// the current colour of one control and, on OK, paints its controls with
// the chosen colour, keeping it in a colour field where other looks read
// it. The dialog's custom colours live in the program only, carried from one
// dialog to the next after OK and never saved.

#include <vector>

#include "appearance/Appearance.h"
#include "appearance/HandlerRows.h"
#include "dialog/DialogCalls.h"
#include "dialog/SupMenuSettings.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace appearance {

namespace {

// Which colour of a control: the seed of the dialog, or what is painted.
enum class Prop { Border = 1, Back = 2, Fore = 3, BorderAndFill };

struct Painted {
  const char* control;
  Prop prop;
};

// The colour fields other looks read.
using Field = storage::Variant dialog::SupMenuSettings::*;

// What an item does beyond painting its list.
enum class Special { None, ProgramBackground, TaskPanel, InsetLetters, InsetHighlight, DialogBody };

struct ColourItem {
  const char* handler;
  const char* seed;
  Prop seedProp;
  std::vector<Painted> paints;
  Field field = nullptr;
  Special special = Special::None;
};

const std::vector<ColourItem>& ColourItems() {
  using D = dialog::SupMenuSettings;
  static const std::vector<ColourItem> items{
      // Page 1.1: the program's background.
      {"OpenMenu1111FMN1", "Picture29", Prop::Back, {}, nullptr, Special::ProgramBackground},
      // Page 1.2: the reading text.
      {"OpenMenu1107FMN2", "Picture28", Prop::Back, {{"Picture28", Prop::Back}, {"Label19", Prop::Back}}},
      {"OpenMenu1108FMN2", "Label19", Prop::Fore,
       {{"Label19", Prop::Fore}, {"Picture28", Prop::Fore}, {"Picture29", Prop::Fore}}},
      {"OpenMenu1109FMN2", "Shape1", Prop::Border, {{"Shape1", Prop::Border}}},
      // Page 1.3: the task panel and the insets.
      {"OpenMenu1107FMN3", "Picture1", Prop::Back, {}, nullptr, Special::TaskPanel},
      {"OpenMenu1108FMN3", "Label1", Prop::Fore,
       {{"Label1", Prop::Fore}, {"Label2", Prop::Fore}, {"Label3", Prop::Fore}, {"Label4", Prop::Fore},
        {"Label27", Prop::Fore}}},
      // The section buttons' colour shows while a header is hovered.
      {"OpenMenu1109FMN3", "Label46", Prop::Back,
       {{"Label46", Prop::Back}, {"Label47", Prop::Back}, {"Label48", Prop::Back}, {"Label50", Prop::Back},
        {"Label91", Prop::Back}, {"Label88", Prop::Back}}},
      // Every inset, section 1's slide preview and its fade cover.
      {"OpenMenu1116FMN3", "Picture11", Prop::Back,
       {{"Picture11", Prop::Back}, {"Picture13", Prop::Back}, {"Picture14", Prop::Back}, {"Picture15", Prop::Back},
        {"Picture16", Prop::Back}, {"Picture23", Prop::Back}, {"Picture24", Prop::Back}, {"Picture26", Prop::Back}}},
      {"OpenMenu1118FMN3", "Label38", Prop::Fore, {}, &D::InsetItemForeColor, Special::InsetLetters},
      {"OpenMenu1122FMN3", "Picture19", Prop::Fore, {}, &D::InsetHighlightColor, Special::InsetHighlight},
      // Page 1.4: the dialog.
      {"OpenMenu1107FMN4", "Picture7", Prop::Back, {}, nullptr, Special::DialogBody},
      {"OpenMenu1108FMN4", "Frame1", Prop::Fore,
       {{"Frame1", Prop::Fore}, {"Label7", Prop::Fore}, {"Label8", Prop::Fore}, {"Label9", Prop::Fore},
        {"Label10", Prop::Fore}, {"Label118", Prop::Fore}, {"Label119", Prop::Fore},
        {"Frame2", Prop::Fore}, {"Label16", Prop::Fore}, {"Label17", Prop::Fore}, {"Label18", Prop::Fore},
        {"Label22", Prop::Fore}, {"Label122", Prop::Fore}, {"Label123", Prop::Fore},
        {"Frame3", Prop::Fore}, {"Label11", Prop::Fore}, {"Label12", Prop::Fore}, {"Label21", Prop::Fore},
        {"Label23", Prop::Fore}, {"Label120", Prop::Fore}, {"Label121", Prop::Fore},
        {"Frame4", Prop::Fore}, {"Label51", Prop::Fore}, {"Label52", Prop::Fore}, {"Label53", Prop::Fore},
        {"Label54", Prop::Fore}, {"Label116", Prop::Fore}, {"Label117", Prop::Fore}},
       &D::SupMenuItemForeColor},
      {"OpenMenu1109FMN4", "Label24", Prop::Back, {{"Label24", Prop::Back}}, &D::SupMenuHighlightColor},
      {"OpenMenu1121FMN4", "Picture6", Prop::Back, {{"Picture6", Prop::Back}}, &D::SupMenuTitleBackColor},
      {"OpenMenu1111FMN4", "Label5", Prop::Fore, {{"Label5", Prop::Fore}}, &D::SupMenuTitleForeColor},
      {"OpenMenu1123FMN4", "Label26", Prop::Back, {{"Label26", Prop::Back}}, &D::SupMenuTitleHighlightColor},
      {"OpenMenu1116FMN4", "Picture8", Prop::Back, {{"Picture8", Prop::Back}}},
      {"OpenMenu1118FMN4", "Label6", Prop::Fore,
       {{"Label6", Prop::Fore}, {"Label13", Prop::Fore}, {"Label14", Prop::Fore}, {"Label15", Prop::Fore},
        {"Shape18", Prop::BorderAndFill}, {"Shape19", Prop::BorderAndFill}, {"Shape20", Prop::BorderAndFill}},
       &D::SupMenuExtraForeColor},
      {"OpenMenu1122FMN4", "Label25", Prop::Back, {{"Label25", Prop::Back}}, &D::SupMenuExtraHighlightColor},
  };
  return items;
}

// clang-format on

forms::Colour Read(const forms::Control& control, Prop prop) {
  switch (prop) {
    case Prop::Border:
    case Prop::BorderAndFill:
      if (const auto* shape = dynamic_cast<const forms::Shape*>(&control)) return shape->BorderColor();
      throw std::logic_error("a border colour of a control that has none");
    case Prop::Back: return control.BackColor();
    case Prop::Fore: return control.ForeColor();
  }
  return 0;
}

void Paint(forms::Control& control, Prop prop, forms::Colour colour) {
  switch (prop) {
    case Prop::Back: control.SetBackColor(colour); return;
    case Prop::Fore: control.SetForeColor(colour); return;
    case Prop::Border:
    case Prop::BorderAndFill: {
      auto& shape = dynamic_cast<forms::Shape&>(control);
      shape.SetBorderColor(colour);
      if (prop == Prop::BorderAndFill) shape.SetFillColor(colour);
      return;
    }
  }
}

}  // namespace

forms::Colour Appearance::ChooseControlColor(const forms::Control& target, int property) {
  // A system colour seeds the dialog with the colour it stands for.
  if (property >= 1 && property <= 3)
    InitialColor = forms::FromQColor(forms::ToQColor(Read(target, static_cast<Prop>(property))));
  return InitialColor;
}

bool Appearance::AskColour(const forms::Control& target, int property) {
  const forms::Colour seed = ChooseControlColor(target, property);
  const std::optional<platform::ColourChoice> choice =
      form.platform.colourDialog.ChooseColour(static_cast<platform::ColourValue>(seed), form.shell.CustomColors);
  // Cancel, or the dialog closed: nothing changes, the custom colours
  // neither.
  if (!choice) return false;
  form.shell.CustomColors = choice->custom;
  ChosenColor = static_cast<forms::Colour>(choice->colour & 0xFFFFFFu);
  return true;
}

void Appearance::RunColourItem(const QString& handler) {
  for (const ColourItem& item : ColourItems()) {
    if (handler != QLatin1String(item.handler)) continue;
    forms::Control& seed = form.Get<forms::Control>(QString::fromLatin1(item.seed));
    if (!AskColour(seed, static_cast<int>(item.seedProp))) return;
    const forms::Colour colour = ChosenColor;
    if (item.field) dialog::Settings(form).*item.field = storage::Variant::Long(colour);
    for (const Painted& painted : item.paints)
      Paint(form.Get<forms::Control>(QString::fromLatin1(painted.control)), painted.prop, colour);
    switch (item.special) {
      case Special::None: break;
      case Special::ProgramBackground: ProgramBackColor(colour); break;
      case Special::TaskPanel: TaskPanelBackColor(colour); break;
      case Special::InsetLetters: form.insets.InfSupItemsColor(colour); break;
      case Special::InsetHighlight: InsetHighlightColour(colour); break;
      case Special::DialogBody: DialogBodyBackColor(colour); break;
    }
    return;
  }
}

void Appearance::RegisterColourItems() {
  RegisterRows(dialog::Handlers(form), ColourItems(), [this](const QString& name) {
    // The program's background colour replaces the picture: it waits for a
    // picture under way, and so do the other colours, whose dialogs would
    // otherwise open over a reading.
    InTurn(name, [this, name] { RunColourItem(name); });
  });
}

}  // namespace appearance
