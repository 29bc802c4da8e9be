#include "platform/qt/NetworkDownloader.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "storage/WholeFile.h"

namespace platform {
namespace {

// Success needs a 2xx status where the scheme has statuses (http); a file URL
// has none and succeeds by having no error.
bool SuccessStatus(const QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) return true;
  const int code = status.toInt();
  return code >= 200 && code < 300;
}

}  // namespace

NetworkDownloader::NetworkDownloader(std::chrono::milliseconds timeout, qint64 sizeLimit)
    : timeout_(timeout), sizeLimit_(sizeLimit), network_(std::make_unique<QNetworkAccessManager>()) {}

NetworkDownloader::~NetworkDownloader() = default;

bool NetworkDownloader::DownloadFile(const QString& url, const QString& localFile, const WhileWaiting& whileWaiting) {
  const QUrl address(url, QUrl::StrictMode);
  if (!address.isValid() || address.scheme().isEmpty() || localFile.isEmpty()) return false;

  // The body is held until it is whole (it is small), then replaces the
  // file at once.
  QByteArray body;

  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QPointer<QNetworkReply> reply = network_->get(request);
  // Nothing beyond one byte over the limit is ever held: that byte is enough
  // to know the body is too long.
  reply->setReadBufferSize(sizeLimit_ + 1);

  qint64 received = 0;
  bool tooLong = false;
  const auto drain = [&] {
    if (!reply || tooLong) return;
    const QByteArray chunk = reply->read(sizeLimit_ + 1 - received);
    received += chunk.size();
    if (received > sizeLimit_) {
      tooLong = true;
      return;
    }
    body += chunk;
  };
  // A body announced too long is refused before it is read.
  const auto checkAnnouncedLength = [&] {
    if (!reply) return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > sizeLimit_) tooLong = true;
  };

  QObject context;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  bool timedOut = false;
  QObject::connect(&deadline, &QTimer::timeout, &context, [&] { timedOut = true; });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &context, checkAnnouncedLength);
  QObject::connect(reply, &QNetworkReply::readyRead, &context, drain);
  deadline.start(timeout_);

  // Every event of this thread goes on being processed while we wait; the
  // deadline's own tick ends the wait at the latest.
  bool givenUp = false;
  const auto waiting = [&] { return reply && !reply->isFinished() && !timedOut && !tooLong && !givenUp; };
  while (waiting()) {
    if (whileWaiting && !whileWaiting()) givenUp = true;
    if (waiting()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  deadline.stop();

  bool ok = false;
  if (reply) {
    if (reply->isFinished() && !timedOut && !tooLong && !givenUp) {
      drain();
      ok = !tooLong && reply->error() == QNetworkReply::NoError && SuccessStatus(*reply);
    } else {
      reply->disconnect(&context);
      reply->abort();
    }
    reply->deleteLater();
  }
  return ok && !storage::ReplaceFile(localFile, body).has_value();
}

}  // namespace platform
