#pragma once
#include <QString>

namespace platform {

// Hands web pages and mail links to the desktop.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenUrl(const QString& url) = 0;
};

// "mailto:" + mailbox + "?subject=..." (+ "&body=..." when body is not
// empty), the query values percent-encoded so that "&", "#", "?" and line
// breaks reach the mail client as typed.
QString MailtoLink(const QString& mailbox, const QString& subject, const QString& body = QString());

} // namespace platform
