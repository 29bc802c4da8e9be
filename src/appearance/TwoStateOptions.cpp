// The ten two-state look options of section 1: the reading window's limiter
// and background, and the four hover effects of the insets and of the
// dialog. The dialog's item and the inset row that stands for it each flip
// the option from their own caption, so one click flips it once and both
// read alike afterwards.

#include "appearance/Appearance.h"
#include "appearance/HandlerRows.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace appearance {

namespace {

enum class Option {
  ShowLimiter, TextBackground,
  InsetHoverUnderline, InsetHoverHighlight, InsetHoverBold, InsetHoverItalic,
  SupMenuHoverUnderline, SupMenuHoverHighlight, SupMenuHoverBold, SupMenuHoverItalic,
};

// The look an option restyles at once, and where: the inset row for the
// insets' options, the dialog's item for the dialog's.
enum class Look { None, Underline, Highlight, Bold, Italic };
enum class Restyled { Nothing, InsetRow, PageItem };

struct TwoStateItem {
  const char* handler;
  int page;               // the page of section 1 whose item stands for it
  const char* pageLabel;
  const char* insetRow;
  const char* captionOn;  // the caption while the option holds
  const char* captionOff;
  Option option;
  Look look;
  Restyled restyled;
};

constexpr TwoStateItem TwoStateItems[] = {
    {"OpenMenu1111FMN2", 2, "Label11", "Label42", "Отображать ограничитель", "Не отображать ограничитель", Option::ShowLimiter, Look::None, Restyled::Nothing},
    {"OpenMenu1112FMN2", 2, "Label12", "Label43", "Задний фон непрозрачен", "Задний фон прозрачен", Option::TextBackground, Look::None, Restyled::Nothing},
    {"OpenMenu1121FMN3", 3, "Label21", "Label42", "Подчёркивать", "Не подчёркивать", Option::InsetHoverUnderline, Look::Underline, Restyled::InsetRow},
    {"OpenMenu1111FMN3", 3, "Label11", "Label43", "Подсвечивать", "Не подсвечивать", Option::InsetHoverHighlight, Look::Highlight, Restyled::InsetRow},
    {"OpenMenu1123FMN3", 3, "Label23", "Label44", "Выделять", "Не выделять", Option::InsetHoverBold, Look::Bold, Restyled::InsetRow},
    {"OpenMenu1112FMN3", 3, "Label12", "Label45", "Наклонять", "Не наклонять", Option::InsetHoverItalic, Look::Italic, Restyled::InsetRow},
    {"OpenMenu1151FMN4", 4, "Label51", "Label42", "Подчёркивать", "Не подчёркивать", Option::SupMenuHoverUnderline, Look::Underline, Restyled::PageItem},
    {"OpenMenu1152FMN4", 4, "Label52", "Label43", "Подсвечивать", "Не подсвечивать", Option::SupMenuHoverHighlight, Look::Highlight, Restyled::PageItem},
    {"OpenMenu1153FMN4", 4, "Label53", "Label44", "Выделять", "Не выделять", Option::SupMenuHoverBold, Look::Bold, Restyled::PageItem},
    {"OpenMenu1154FMN4", 4, "Label54", "Label45", "Наклонять", "Не наклонять", Option::SupMenuHoverItalic, Look::Italic, Restyled::PageItem},
};

// clang-format on

}  // namespace

void Appearance::RunTwoStateItem(const QString& handler) {
  for (const TwoStateItem& item : TwoStateItems) {
    if (handler != QLatin1String(item.handler)) continue;
    dialog::Dialog& d = form.dialog;
    const QString on = QString::fromUtf8(item.captionOn);
    const QString off = QString::fromUtf8(item.captionOff);
    auto set = [&](bool value) {
      switch (item.option) {
        case Option::ShowLimiter: form.reading.ShowLimiter = value; break;
        case Option::TextBackground: form.Label19.SetBackStyle(value ? forms::Opaque : forms::Transparent); break;
        case Option::InsetHoverUnderline: d.InsetHoverUnderline = value; break;
        case Option::InsetHoverHighlight: d.InsetHoverHighlight = value; break;
        case Option::InsetHoverBold: d.InsetHoverBold = value; break;
        case Option::InsetHoverItalic: d.InsetHoverItalic = value; break;
        case Option::SupMenuHoverUnderline: d.SupMenuHoverUnderline = value; break;
        case Option::SupMenuHoverHighlight: d.SupMenuHoverHighlight = value; break;
        case Option::SupMenuHoverBold: d.SupMenuHoverBold = value; break;
        case Option::SupMenuHoverItalic: d.SupMenuHoverItalic = value; break;
      }
    };
    // Off restyles at once; on only while the label is under the mouse.
    auto restyle = [&](forms::Label& label, bool value, bool hovered, bool inset) {
      if (value && !hovered) return;
      const forms::Colour normal = (inset ? d.InsetItemForeColor : d.SupMenuItemForeColor).AsLong();
      const forms::Colour lit = (inset ? d.InsetHighlightColor : d.SupMenuHighlightColor).AsLong();
      switch (item.look) {
        case Look::None: break;
        case Look::Underline: label.SetFontUnderline(value); break;
        case Look::Highlight: label.SetForeColor(value ? lit : normal); break;
        case Look::Bold: label.SetFontBold(value); break;
        case Look::Italic: label.SetFontItalic(value); break;
      }
    };

    // The dialog's item, while its labels hold this page of section 1.
    if (form.panel.CurrentSection == 1 && d.SectionPage[1] == item.page) {
      forms::Label& label = form.Get<forms::Label>(QString::fromLatin1(item.pageLabel));
      // The text background decides by the window itself, the others by
      // the caption.
      const bool wasOn =
          item.option == Option::TextBackground ? form.Label19.BackStyle() == forms::Opaque : label.Caption() == on;
      label.SetCaption(wasOn ? off : on);
      set(!wasOn);
      if (item.restyled == Restyled::PageItem) restyle(label, !wasOn, d.EffectItemHovered, false);
    }
    // The inset row, when it shows this item.
    forms::Label& row = form.Get<forms::Label>(QString::fromLatin1(item.insetRow));
    if (row.Caption() == on || row.Caption() == off) {
      const bool value = row.Caption() == off;
      row.SetCaption(value ? on : off);
      set(value);
      if (item.restyled == Restyled::InsetRow) restyle(row, value, d.InsetItemHovered, true);
    }
    return;
  }
}

void Appearance::RegisterTwoStateItems() {
  RegisterRows(form.dialog.handlers, TwoStateItems, [this](const QString& name) { RunTwoStateItem(name); });
}

}  // namespace appearance
