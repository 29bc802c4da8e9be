#pragma once
#include <QString>

namespace platform {

// Hands web pages and mail links to the desktop.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // True only when a program took the link: a browser or mail client that
  // could not be started is a failure, not a success.
  virtual bool OpenUrl(const QString& url) = 0;
};

// "mailto:" + mailbox + "?subject=..." (+ "&body=..." when body is not
// empty), the mailbox (all but its "@") and the query values percent-encoded
// so that "&", "#", "?" and line breaks reach the mail client as typed.
QString MailtoLink(const QString& mailbox, const QString& subject, const QString& body = QString());

}  // namespace platform
