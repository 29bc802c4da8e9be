// The error report of a run that did not end through the end of work: the
// mail to the author, closing the section with the fade of its header, and
// the report box of page 6.1 with its popup menu.

#include <QWidget>

#include "dialog/DialogCalls.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/AuthorSettings.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeCodes.h"
#include "tray/Form2.h"

namespace shell {

namespace {

const QString NotSending = QStringLiteral("Не отсылать данный отчёт");
const QString RemoveReport = QStringLiteral("Убрать диалог об ошибках");

// Mail clients expect CR LF between the lines of a body; the report keeps
// a bare CR before each of its lines.
QString MailLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

}  // namespace

bool Shell::MailToAuthor(ItemPage from, const QString& subject, const QString& body) {
  if (form.platform.launcher.OpenUrl(platform::MailtoLink(AuthorMailbox(), subject, MailLineBreaks(body)))) return true;
  RaiseItemNotice(from, taskpanel::MailFailedLetters, QStringLiteral("Не удалось открыть почтовую программу"));
  return false;
}

void Shell::OpenMenu1216SMN2() {
  // The block goes under the current run's actions (the click on this item
  // has just been logged); the report is read back with it.
  PrintSystemInformation();
  MailToAuthor({2, 2}, QStringLiteral("Сообщение об ошибках в программе Ладовир 2"),
               QStringLiteral("В письмо будет включён отчёт о текущих действиях пользователя") +
                   QStringLiteral("\r\n") + ErrorReport());
}

void Shell::OpenMenu1621SiMN1() { SendErrorList(); }

void Shell::SendErrorList() {
  // Only a mail client that really opened the message makes the report
  // count as sent.
  if (!MailToAuthor({6, 1}, QStringLiteral("Отчёт об ошибках в программе Ладовир 2"), ErrorReport())) return;
  for (forms::Label* item : {&form.Label23, &form.Label109})
    if (item->Caption() == NotSending) item->SetCaption(RemoveReport);
  ErrorReportSent = true;
}

void Shell::OpenMenu1623SiMN1() { CloseSection(6, ErrorHeaderClosed, form.HideErrorLabelTimer); }

void Shell::HideErrorLabelTimer_Timer() {
  FadeSectionTitle(6);
  Skip([&] { form.Picture24.SetVisible(false); });
  Skip([&] { form.Label88.SetVisible(false); });
  if (HeaderFadeAlpha == 0) {
    Skip([&] { form.HideErrorLabelTimer.SetEnabled(false); });
    Skip([&] { form.Picture18.SetVisible(false); });
    HeaderFadeAlpha = 255;
  }
}

void Shell::Text1_Change() {
  LogAction(QStringLiteral("TEXT1"), true, QStringLiteral("CHANGE"));
  // While page 6.1 is built the box shows the report and nothing else: an
  // edit is undone at once.
  if (form.Frame3.Caption() == QStringLiteral("Просмотреть отчёт")) form.Text1.SetText(ErrorReport());
}

void Shell::Text1_MouseMove(int, int, float, float) { dialog::LabelMouseMove(form); }

void Shell::Text1_MouseDown(int Button, int, float X, float Y) {
  LogAction(QStringLiteral("TEXT1"), true, QStringLiteral("MOUSE_DOWN"));
  if (Button != forms::RightButton) return;
  if (!form.Form2) {
    form.Form2 = std::make_unique<tray::Form2>();
    form.Form2->Copy.Click = [this] { Copy_Click(); };
    form.Form2->SelectAll.Click = [this] { SelectAll_Click(); };
  }
  forms::TextBox& box = form.Text1;
  // The editor counts a line break as one character.
  const qsizetype length = QString(box.Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size();
  form.Form2->SelectAll.Enabled = box.SelLength() != length;
  form.Form2->Copy.Enabled = box.SelLength() > 0;
  const QPoint at = box.Widget()->mapToGlobal(QPoint(forms::ToPixels(X), forms::ToPixels(Y)));
  form.Form2->ErrorText.Show(at);
}

void Shell::Copy_Click() {
  Skip([&] { form.platform.clipboard.SetText(form.Text1.SelText()); });
}

void Shell::SelectAll_Click() {
  form.Text1.SetSelStart(0);
  form.Text1.SetSelLength(static_cast<int>(form.Text1.Text().size()));
  form.Text1.SetFocus();
}

}  // namespace shell
