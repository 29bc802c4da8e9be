// The notice panel: arming a section's notice arrow, sliding the panel out
// beside a header and in again, the arrows' clicks and hovers, the close
// button and the message. The panel stands open beside one section at a
// time; each section keeps its own message, so an arrow always shows its own
// section's notice.

#include <QPointer>
#include <QWidget>

#include "dialog/Dialog.h"
#include "forms/PassLoop.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Palette.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeGeometry.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

constexpr double CloseButtonLeft = 6900;
// The least a step can move: at the slow speed.
constexpr double SmallestStep = 15;
const QString Closed = QStringLiteral(">");
const QString Opened = QStringLiteral("<");

// Passes between two steps of a slide.
qint64 StepThreshold(int dropSpeed) { return static_cast<qint64>(dropSpeed) * 25; }
// Twips per step: 60, 30 or 15.
int StepWidth(int dropSpeed) { return 60 / (dropSpeed > 0 ? dropSpeed : 2); }

}  // namespace

void TaskPanel::PrintGlyph(forms::PictureBox& arrow, const QString& glyph, bool tag) {
  arrow.Cls();
  arrow.Print(glyph);
  if (tag) arrow.SetTag(glyph);
}

int TaskPanel::SectionOfHeader(const forms::PictureBox* header) const {
  for (const auto& s : sections_)
    if (s.header == header) return s.number;
  return 0;
}

void TaskPanel::NoticePanelStartState() {
  form.Picture36.SetLeft(form.Picture1.Left() + form.Picture1.Width() + 120);
  form.Picture36.SetHeight(form.Label46.Height() + 240);
  form.Picture36.SetWidth(NoticeClosedWidth);
  form.Label27.SetBackStyle(forms::Transparent);
  form.Label27.SetForeColor(palette::White);
  form.Picture38.SetBackColor(palette::Black);
  PrintGlyph(form.Picture38, Opened, false);
}

void TaskPanel::PrintErrorText() {
  if (!CurrentNoticeArrow) return;
  CurrentNoticeArrow->SetBackColor(form.Picture1.BackColor());
  CurrentNoticeArrow->Cls();
  CurrentNoticeArrow->SetVisible(true);
}

void TaskPanel::ShowErrorText() {
  if (!CurrentNoticeArrow) return;
  CurrentNoticeArrow->SetBackColor(form.Label46.BackColor());
  CurrentNoticeArrow->Cls();
  CurrentNoticeArrow->SetVisible(true);
}

QString TaskPanel::NoticeGlyph(int section) const {
  return form.Picture36.Visible() && NoticeOpen[section] ? Opened : Closed;
}

void TaskPanel::PrintNoticeGlyph(int section) {
  if (section < 1 || section > SectionCount) return;
  PrintGlyph(*Sections(section).noticeArrow, NoticeGlyph(section), true);
}

void TaskPanel::ShowErrorTextParam(int section) {
  if (section < 1 || section > SectionCount) return;
  forms::PictureBox& arrow = *Sections(section).noticeArrow;
  CurrentNoticeArrow = &arrow;
  PrintErrorText();
  PrintGlyph(arrow, Closed, true);
  NoticeArmed[section] = true;
  arrow.SetVisible(true);
}

void TaskPanel::ShowErrorTextParam02() { ShowErrorTextParam(2); }

void TaskPanel::ShowErrorTextGeneral() {
  Form1& f = form;
  const quint64 generation = ++NoticeGeneration;
  QPointer<QWidget> window = f.Widget();
  f.dialog.HideSupMenu();
  // Whatever ran while the dialog closed may have moved the panel itself.
  if (window.isNull() || NoticeGeneration != generation) return;

  const int section = SectionOfHeader(CurrentSectionHeader);
  // The raiser has just written this section's message.
  if (section) NoticeMessage[section] = f.Label27.Caption();
  forms::PictureBox& panel = f.Picture36;
  f.Label27.SetLeft(180);
  f.Label27.SetTop((panel.Height() - f.Label27.Height()) / 2 - 30);
  panel.SetLeft(TaskPanelOnRight ? f.Width() - f.Picture1.Width() - 300 : f.Picture1.Left() + f.Picture1.Width() + 120);
  if (CurrentSectionHeader) panel.SetTop(CurrentSectionHeader->Top() + f.Picture1.Top() - 120);
  panel.SetVisible(true);
  // The panel leaves the header it stood open beside: that notice is still
  // there, and its arrow now opens it again.
  const int left = NoticeOpenSection;
  NoticeOpenSection = section;
  if (left && left != section) PrintGlyph(*Sections(left).noticeArrow, Closed, true);

  forms::PassLoop loop(f, f.AnimationPassCounter, NoticeOpenWidth - panel.Width(), SmallestStep);
  while (panel.Width() < NoticeOpenWidth) {
    if (!loop.Turn()) break;
    if (NoticeGeneration != generation) return;
    if (!loop.Due(StepThreshold(f.dialog.DropSpeed))) continue;
    panel.SetWidth(panel.Width() + StepWidth(f.dialog.DropSpeed));
    if (TaskPanelOnRight) {
      // Grows to the left, its right edge staying beside the task panel.
      const double x = f.Width() - f.Picture1.Width() - panel.Width() - 240;
      if (x < panel.Left()) panel.SetLeft(x);
    } else {
      const double x = f.Picture1.Left() + f.Picture1.Width() + 120;
      if (x > panel.Left()) panel.SetLeft(x);
    }
    loop.Stepped();
  }
  if (loop.WindowGone() || NoticeGeneration != generation) return;

  // Open: also after a slide that could not get all the way. A last step
  // that passed the full width is cut back; docked right, the panel keeps
  // its right edge beside the task panel.
  panel.SetWidth(NoticeOpenWidth);
  if (TaskPanelOnRight) panel.SetLeft(f.Width() - f.Picture1.Width() - NoticeOpenWidth - 240);
  f.Label27.SetVisible(true);
  f.Picture38.SetLeft(CloseButtonLeft);
  f.Picture38.SetVisible(true);
  if (section) {
    PrintGlyph(*Sections(section).noticeArrow, Opened, true);
    NoticeArmed[section] = true;
    f.Label27.SetToolTipText(NoticeToolTip[section]);
  }
}

void TaskPanel::RaiseNotice(int section, const QString& message, const QString& toolTip) {
  const Section& s = Sections(section);
  form.Label27.SetCaption(message);
  NoticeToolTip[section] = toolTip;
  CurrentSectionHeader = s.header;
  CurrentNoticeArrow = s.noticeArrow;
  ShowErrorTextGeneral();
}

void TaskPanel::RaiseArmedNotice(int section, const QString& code, const QString& message) {
  ShowErrorTextParam(section);
  NoticeCode[section] = code;
  RaiseNotice(section, message);
}

void TaskPanel::HideErrorText() {
  Form1& f = form;
  const quint64 generation = ++NoticeGeneration;
  forms::PictureBox& panel = f.Picture36;
  f.Label27.SetVisible(false);
  f.Picture38.SetVisible(false);

  forms::PassLoop loop(f, f.AnimationPassCounter, panel.Width() - NoticeClosedWidth, SmallestStep);
  while (panel.Width() > NoticeClosedWidth) {
    if (!loop.Turn()) break;
    if (NoticeGeneration != generation) return;
    if (!loop.Due(StepThreshold(f.dialog.DropSpeed))) continue;
    panel.SetWidth(panel.Width() - StepWidth(f.dialog.DropSpeed));
    // The side follows where the task panel stands now: a side move turns
    // its flag before the panel has left.
    if (f.Picture1.Left() == 120)
      panel.SetLeft(f.Picture1.Left() + f.Picture1.Width() + 120);
    else
      panel.SetLeft(f.Width() - f.Picture1.Width() - panel.Width() - 240);
    loop.Stepped();
  }
  if (loop.WindowGone() || NoticeGeneration != generation) return;
  if (loop.GaveUp()) panel.SetWidth(NoticeClosedWidth);

  panel.SetVisible(false);
  NoticeOpenSection = 0;
  for (const auto& s : sections_) PrintGlyph(*s.noticeArrow, Closed, true);
}

void TaskPanel::ShowErrorLabel() {
  if (CurrentNoticeArrow) PrintGlyph(*CurrentNoticeArrow, Opened, true);
  const int section = SectionOfHeader(CurrentSectionHeader);
  if (section) form.Label27.SetCaption(NoticeMessage[section]);
  ShowErrorTextGeneral();
}

void TaskPanel::WithdrawNotice(int section) {
  if (section < 1 || section > SectionCount) return;
  if (NoticeOpenSection == section) HideErrorText();
  NoticeArmed[section] = false;
  Sections(section).noticeArrow->SetVisible(false);
}

void TaskPanel::NoticeArrowClick(int section) {
  const Section& s = Sections(section);
  form.shell.LogAction(s.noticeArrow->Name(), true, QStringLiteral("CLICK"));
  form.dialog.HideSupMenu();
  CurrentNoticeArrow = s.noticeArrow;
  CurrentSectionHeader = s.header;
  if (NoticeOpenSection == section) {
    HideErrorText();
    PrintGlyph(*s.noticeArrow, Closed, true);
  } else {
    ShowErrorLabel();
  }
}

void TaskPanel::Picture38_Click() {
  form.shell.LogAction(QStringLiteral("Picture38"), true, QStringLiteral("CLICK"));
  const int section = NoticeOpenSection;
  if (!section) return;
  NoticeArmed[section] = false;
  HideErrorText();
  Sections(section).noticeArrow->SetVisible(false);
}

void TaskPanel::NoticeArrowMouseMove(int section) {
  if (!NoticeArmed[section] || form.dialog.Hovered.IsSet(*Sections(section).noticeArrow)) return;
  forms::PictureBox& arrow = *Sections(section).noticeArrow;
  form.dialog.LabelMouseMove();
  const bool panelShown = form.Picture36.Visible();
  arrow.SetToolTipText(panelShown && NoticeOpenSection == section
                           ? QStringLiteral("Скрыть дополнительную информацию")
                           : QStringLiteral("Показать дополнительную информацию"));
  form.dialog.Hovered[arrow] = true;
  arrow.Cls();
  arrow.SetForeColor(static_cast<forms::Colour>(form.dialog.InsetItemForeColor.AsLong()));
  arrow.Print(NoticeGlyph(section));
}

void TaskPanel::Picture38_MouseMove() {
  if (form.dialog.Hovered.IsSet(form.Picture38)) return;
  form.dialog.LabelMouseMove();
  form.dialog.Hovered[form.Picture38] = true;
  form.Picture38.Cls();
  form.Picture38.SetForeColor(static_cast<forms::Colour>(form.dialog.InsetItemForeColor.AsLong()));
  form.Picture38.Print(Opened);
}

void TaskPanel::Label27_MouseMove() {
  if (NoticeMessageHovered) return;
  form.dialog.LabelMouseMove();
  // The end-of-text notice names the text that was read.
  if (NoticeOpenSection == 3 && NoticeCode[3] == EndOfTextNotice) {
    NoticeToolTip[3] = form.reading.TextDisplayName;
    form.Label27.SetToolTipText(NoticeToolTip[3]);
  }
  NoticeMessageHovered = true;
}

void TaskPanel::WireNotices() {
  for (const auto& s : sections_) {
    const int section = s.number;
    s.noticeArrow->Click = [this, section] { NoticeArrowClick(section); };
    s.noticeArrow->MouseMove = [this, section](int, int, float, float) { NoticeArrowMouseMove(section); };
  }
  form.Picture36.MouseMove = [this](int, int, float, float) { form.dialog.LabelMouseMove(); };
  form.Label27.MouseMove = [this](int, int, float, float) { Label27_MouseMove(); };
  form.Picture38.Click = [this] { Picture38_Click(); };
  form.Picture38.MouseMove = [this](int, int, float, float) { Picture38_MouseMove(); };
}

}  // namespace taskpanel
