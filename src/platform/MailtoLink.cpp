#include <QUrl>

#include "platform/Launcher.h"

namespace platform {

QString MailtoLink(const QString& mailbox, const QString& subject, const QString& body) {
  // Everything outside the unreserved set is encoded (UTF-8, then %XX), so
  // "&", "#", "?", "+", "%", line breaks and Cyrillic reach the mail client
  // as typed. The mailbox is a setting and may hold them too ("?" and "#"
  // would cut the address short); only its "@" stays as it is.
  QString link = QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(mailbox, "@")) +
                 QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
  if (!body.isEmpty()) link += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
  return link;
}

}  // namespace platform
