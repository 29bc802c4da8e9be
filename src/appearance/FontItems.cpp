// The six font items of section 1: each opens the font dialog on the font
// of one label and, on OK, gives the chosen typeface (the face only: size,
// weight and style stay) to that label and to the controls of its area; the
// panel's two items then fit the task panel to the new text widths, the
// reading item measures the reading text's new line height and refits the
// text window to it.

#include <vector>

#include "appearance/Appearance.h"
#include "appearance/HandlerRows.h"
#include "dialog/DialogCalls.h"
#include "forms/LineBox.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace appearance {

namespace {

// Which controls take the face after the target.
enum class Companions { Listed, InsetLabels };

struct FontItem {
  const char* handler;
  const char* target;
  Companions companions;
  std::vector<const char*> listed;
  Relayout relayout = Relayout::None;
  bool readingLine = false;
};

const std::vector<FontItem>& FontItems() {
  static const std::vector<FontItem> items{
      {"OpenMenu1110FMN2", "Label19", Companions::Listed, {"Label124"}, Relayout::None, true},
      {"OpenMenu1110FMN3", "Label1", Companions::Listed,
       {"Label2", "Label3", "Label4", "Label90", "Picture22", "Label89", "Picture19"}, Relayout::Title},
      {"OpenMenu1117FMN3", "Label38", Companions::InsetLabels, {}, Relayout::Item},
      {"OpenMenu1110FMN4", "Label7", Companions::Listed,
       {"Frame1", "Label8", "Label9", "Label10", "Label118", "Label119",
        "Frame2", "Label11", "Label12", "Label21", "Label23", "Label122", "Label123",
        "Frame3", "Label16", "Label17", "Label18", "Label22", "Label120", "Label121",
        "Frame4", "Label51", "Label52", "Label53", "Label54", "Label116", "Label117"}},
      {"OpenMenu1112FMN4", "Label5", Companions::Listed, {}},
      {"OpenMenu1117FMN4", "Label6", Companions::Listed, {"Label13", "Label14", "Label15"}},
  };
  return items;
}

// clang-format on

}  // namespace

bool Appearance::SetFont(forms::Control& target) {
  const forms::Font& font = target.Font();
  platform::FontChoice seed;
  seed.name = font.Name;
  seed.size = font.Size;
  seed.bold = font.Bold;
  seed.italic = font.Italic;
  seed.underline = font.Underline;
  const std::optional<platform::FontChoice> chosen = form.platform.fontDialog.ChooseFont(seed);
  FontChosen = chosen.has_value() && !chosen->name.isEmpty();
  if (FontChosen) target.SetFontName(chosen->name);
  return FontChosen;
}

void Appearance::RunFontItem(const QString& handler) {
  for (const FontItem& item : FontItems()) {
    if (handler != QLatin1String(item.handler)) continue;
    // The target is named here, not taken from the shared active label: the
    // modal dialog lets mouse moves change that one.
    forms::Control& target = form.Get<forms::Control>(QString::fromLatin1(item.target));
    if (!SetFont(target)) return;
    const QString face = target.Font().Name;
    if (item.companions == Companions::InsetLabels) {
      for (int s = 1; s <= taskpanel::SectionCount; ++s) {
        const taskpanel::Section& section = form.panel.Sections(s);
        for (int k = 0; k < taskpanel::SlotsPerInset; ++k)
          for (forms::Label* label : {section.slots[k], section.rows[k]}) label->SetFontName(face);
      }
    }
    for (const char* name : item.listed) form.Get<forms::Control>(QString::fromLatin1(name)).SetFontName(face);
    if (item.readingLine) {
      form.Label124.SetCaption(QStringLiteral("Текст для чтения"));
      // One line of the reading face, as tall as the faces that draw the
      // measuring caption (the chosen face may lack its letters).
      form.reading.ReadFontLineHeight =
          static_cast<int>(forms::ToTwips(forms::LinePitch(form.Label124.Caption(), form.Label19.Font())));
      form.reading.RefitTextWindow();
    }
    if (item.relayout != Relayout::None) TaskPanelRelayout(item.relayout);
    return;
  }
}

void Appearance::RegisterFontItems() {
  RegisterRows(dialog::Handlers(form), FontItems(), [this](const QString& name) { RunFontItem(name); });
}

}  // namespace appearance
