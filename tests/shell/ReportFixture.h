#pragma once
// The main window started for the error report, the tray and the author's
// items: a previous run's action log to start from, the report page shown
// in an open dialog, mail links taken apart, and the newest log line.

#include <QUrl>
#include <QUrlQuery>

#include "DialogProbe.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "shell/Shell.h"

namespace shelltest {

struct Mail {
  QString mailbox;
  QString subject;
  QString body;
  bool hasBody = false;
};

// A mailto link as the mail client reads it.
inline Mail ReadMail(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  Mail mail;
  if (!url.isValid() || url.scheme() != QStringLiteral("mailto")) return mail;
  mail.mailbox = url.path(QUrl::FullyDecoded);
  const QUrlQuery query(url.query(QUrl::FullyEncoded));
  mail.subject = query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
  mail.hasBody = query.hasQueryItem(QStringLiteral("body"));
  mail.body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
  return mail;
}

// The report's bare CRs as the CR LF breaks a mail body carries.
inline QString WithCrLf(QString text) {
  text.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
  return text;
}

class ReportFixture : public ShellFixture {
 protected:
  // The previous run's action log, left behind by an unclean end.
  static constexpr const char* PreviousLog =
      "Information About Actions\r\n\r\n\t5\tLABEL7\t\tCLICK\r\n\t9\tLABEL11\tCLICK & more #2\r\n\r\n";

  Form1& StartAfterUncleanEnd(const QByteArray& errorList = PreviousLog) {
    MakeSystemFolder();
    Write(SystemFile(QStringLiteral("ErrorList")), errorList);
    return Start();
  }

  // Page 6.1 built into a dialog standing open at its full size.
  void ShowReportPage() {
    form->dialog.SectionPage[6] = 1;
    DialogProbe::ShowPage(form->dialog, 6, 1);
    form->Picture6.SetWidth(dialog::OpenWidth);
    form->Picture6.SetHeight(form->dialog.SupMenuHeight);
    for (forms::Control* part :
         {static_cast<forms::Control*>(&form->Picture6), static_cast<forms::Control*>(&form->Picture7),
          static_cast<forms::Control*>(&form->Picture8)})
      part->SetVisible(true);
  }

  // The user's first action of the run, logged as the item dispatch logs it.
  void LogSomeAction() { form->shell.LogAction(QStringLiteral("Label21"), false, QStringLiteral("CLICK")); }

  QString NewestLogLine() const { return ShellProbe::ERROR_STRING_N(form->shell).back(); }
};

}  // namespace shelltest
