// The global hover reset. Hover looks are drawn by hand and there is no
// leave event, so a look ends only here: at the first move of the next hover
// of any control, and on every move over the passive surfaces. Each control
// whose hover flag is set gets its normal look back (chosen options their
// mark again) and its flag cleared; controls whose flag is clear are not
// touched, since the surfaces call this on every mouse move.
//
// Mouse moves are never logged, so nothing here writes an action-log line.

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "dialog/ItemLabels.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

namespace {

// The inset rows that can show a chosen option, the caption they show it
// with, and the choice and value that mark it.
enum class RowState { ReadingMode, TextSource, BackgroundMode, SlideShowTransition };

struct RowMark {
  const char* row;
  const char* caption;
  RowState state;
  int value;
};

constexpr RowMark RowMarks[] = {
    {"Label20", "Обычный текст", RowState::ReadingMode, 1},
    {"Label20", "Из указанного файла", RowState::TextSource, 1},
    {"Label32", "Разбросанный текст", RowState::ReadingMode, 3},
    {"Label32", "Из буфера обмена", RowState::TextSource, 3},
    {"Label33", "Движущийся текст", RowState::ReadingMode, 2},
    {"Label34", "Цикличное перемещение", RowState::ReadingMode, 4},
    {"Label42", "Растянуть на весь экран", RowState::BackgroundMode, 1},
    {"Label43", "Замостить весь экран", RowState::BackgroundMode, 2},
    {"Label44", "Расположить по центру", RowState::BackgroundMode, 3},
    {"Label44", "Переход с затемнениями", RowState::SlideShowTransition, 1},
    {"Label45", "Установить вручную", RowState::BackgroundMode, 4},
    {"Label45", "Мгновенный переход", RowState::SlideShowTransition, 2},
};

int StateValue(const Form1& form, RowState state) {
  switch (state) {
    case RowState::ReadingMode: return form.reading.ReadingMode;
    case RowState::TextSource: return form.reading.TextSource;
    case RowState::BackgroundMode: return form.appearance.BackgroundMode;
    case RowState::SlideShowTransition: return form.appearance.SlideShowTransition;
  }
  return 0;
}

bool RowMarked(const Form1& form, const forms::Label& row) {
  for (const RowMark& mark : RowMarks)
    if (row.Name() == QLatin1String(mark.row) && row.Caption() == Text(mark.caption) &&
        StateValue(form, mark.state) == mark.value)
      return true;
  return false;
}

// The order the insets are walked in.
constexpr int InsetOrder[] = {3, 1, 2, 4, 5, 6};
constexpr int RemoveMarkOrder[] = {1, 3, 2, 4, 5, 6};

void PrintArrow(forms::PictureBox& arrow, bool noticePanelShown) {
  arrow.Print(noticePanelShown ? QStringLiteral("<") : QStringLiteral(">"));
}

}  // namespace

// The page shown, for the chosen-item marks of its items.
bool Dialog::ItemMarked(const forms::Label& item) const {
  const int section = SectionShown();
  if (section < 1 || section > SectionCount) return false;
  const MenuPage* page = FindPage(section, SectionPage[section]);
  const MenuFrame* frame = nullptr;
  const MenuItem* found = page ? FindItem(*page, item.Name(), &frame) : nullptr;
  return found && frame->mark != Choice::None && found->markValue != 0 && found->markValue == ChoiceValue(frame->mark);
}

void Dialog::LabelMouseMove() {
  taskpanel::TaskPanel& panel = form.panel;
  const forms::Colour insetFore = InsetItemForeColor.AsLong();
  const forms::Colour insetHighlight = InsetHighlightColor.AsLong();
  const bool noticePanelShown = form.Picture36.Visible();

  form.AnimationPassCounter = 0;
  panel.TextLabelDragged = false;
  form.Picture6.SetMousePointer(0);
  form.Label5.SetForeColor(SupMenuTitleForeColor.AsLong());
  ItemHoverBlocked = false;
  EffectItemHovered = false;
  InsetItemHovered = false;
  // The notice message's own hover work runs again on its next hover.
  panel.NoticeMessageHovered = false;

  // The printed titles of sections 5 and 6 until they have been drawn once.
  if (form.Label89.Caption() != QStringLiteral("Сообщение об ошибках")) form.shell.ErrorLabelName();
  if (form.Label90.Caption() != QStringLiteral("Авторизация пользователя")) form.shell.AuthorizationLabelName();

  // Section buttons, each followed by its notice arrow.
  for (int k = 1; k <= taskpanel::SectionCount; ++k) {
    const taskpanel::Section& section = panel.Sections(k);
    const bool closed = (k == 5 && form.shell.AuthorizationHeaderClosed) || (k == 6 && form.shell.ErrorHeaderClosed);
    if (!closed && Hovered.Take(*section.button)) {
      section.button->SetBackStyle(forms::Transparent);
      if (section.titleBox) {
        section.titleBox->SetBackColor(form.Picture1.BackColor());
        section.titleBox->Cls();
        section.titleBox->Print(section.titleText);
      }
      panel.CurrentNoticeArrow = section.noticeArrow;
      if (panel.NoticeArmed[k]) {
        panel.PrintErrorText();
        panel.PrintNoticeGlyph(k);
      } else {
        section.noticeArrow->SetVisible(false);
      }
    }
    if (Hovered.Take(*section.noticeArrow)) {
      section.noticeArrow->Cls();
      section.noticeArrow->SetForeColor(insetHighlight);
      section.noticeArrow->Print(panel.NoticeGlyph(k));
    }
  }

  Hovered.Take(form.Label49);

  const forms::Colour itemFore = SupMenuItemForeColor.AsLong();
  for (const ItemLabelRow& row : ItemLabelRows) {
    forms::Label& item = ItemLabel(row.name);
    if (!Hovered.Take(item)) continue;
    item.SetFontUnderline(false);
    item.SetFontBold(false);
    item.SetForeColor(ItemMarked(item) ? SupMenuHighlightColor.AsLong() : itemFore);
    item.SetFontItalic(false);
  }

  for (const char* name : PageLinkNames) {
    forms::Label& link = ItemLabel(name);
    if (!Hovered.Take(link)) continue;
    link.SetFontUnderline(false);
    link.SetFontBold(false);
    link.SetForeColor(SupMenuExtraForeColor.AsLong());
    link.SetFontItalic(false);
  }

  for (int s : InsetOrder) {
    const taskpanel::Section& section = panel.Sections(s);
    for (forms::Label* slot : section.slots)
      if (Hovered.Take(*slot)) slot->SetForeColor(insetFore);
    for (forms::Label* row : section.rows) {
      if (!Hovered.Take(*row)) continue;
      row->SetFontUnderline(false);
      row->SetFontBold(false);
      row->SetForeColor(RowMarked(form, *row) ? insetHighlight : insetFore);
      row->SetFontItalic(false);
    }
  }
  for (int s : RemoveMarkOrder)
    for (forms::Label* mark : panel.Sections(s).removeMarks)
      if (Hovered.Take(*mark)) mark->SetForeColor(insetFore);

  for (forms::PictureBox* button : {&form.Picture37, &form.Picture38}) {
    if (!Hovered.Take(*button)) continue;
    button->Cls();
    button->SetForeColor(insetHighlight);
    PrintArrow(*button, noticePanelShown);
  }

  for (forms::Frame* frame : {&form.Frame1, &form.Frame2, &form.Frame3, &form.Frame4}) Hovered.Take(*frame);
}

}  // namespace dialog
