#include <QUrl>

#include "platform/Launcher.h"

namespace platform {

QString MailtoLink(const QString& mailbox, const QString& subject, const QString& body) {
  // Everything outside the unreserved set is encoded (UTF-8, then %XX), so
  // "&", "#", "?", "+", "%", line breaks and Cyrillic reach the mail client
  // as typed; the mailbox is the program's own and goes as it is.
  QString link = QStringLiteral("mailto:") + mailbox + QStringLiteral("?subject=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(subject));
  if (!body.isEmpty()) link += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
  return link;
}

}  // namespace platform
