/*
 * Fetches one URL at a time by making Qt's asynchronous reply look like a blocking call. Arriving
 * data is drained into a save file while a local event loop runs, and the loop ends on completion
 * or time-out. Only then is the result judged and the file committed or dropped.
 */
#include "platform/NetworkDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// Success needs a 2xx status where the scheme has statuses (http); a file URL
// has none and succeeds by having no error.
bool SuccessStatus(const QNetworkReply& reply) {
  // A reply without a status passes here and is left to the error check; with one, 204 passes and
  // 304 does not.
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) return true;
  const int code = status.toInt();
  return code >= 200 && code < 300;
}

}  // namespace

NetworkDownloader::NetworkDownloader(std::chrono::milliseconds timeout)
    : timeout_(timeout), network_(std::make_unique<QNetworkAccessManager>()) {}

NetworkDownloader::~NetworkDownloader() = default;

bool NetworkDownloader::DownloadFile(const QString& url, const QString& localFile) {
  const QUrl address(url, QUrl::StrictMode);
  if (!address.isValid() || address.scheme().isEmpty() || localFile.isEmpty()) return false;

  // Opened before the request, so an unwritable target fails without any network traffic.
  QSaveFile target(localFile);
  if (!target.open(QIODevice::WriteOnly)) return false;

  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Events run during the wait could delete the reply; QPointer then turns null, which the later
  // checks test for.
  QPointer<QNetworkReply> reply = network_->get(request);

  bool writeFailed = false;
  const auto drain = [&] {
    if (!reply) return;
    const QByteArray chunk = reply->readAll();
    // A short write is only remembered here; the transfer runs on and is rejected at the end.
    if (!chunk.isEmpty() && target.write(chunk) != chunk.size()) writeFailed = true;
  };

  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Started once and not restarted by arriving data, so it limits the whole transfer, not the gaps
  // between chunks.
  timer.start(timeout_);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  timer.stop();

  bool ok = false;
  if (reply) {
    // The loop can also be left early, for instance when the application quits, so an unfinished
    // reply counts as failure.
    if (!timedOut && reply->isFinished()) {
      // Picks up bytes still buffered since the last readyRead.
      drain();
      ok = reply->error() == QNetworkReply::NoError && SuccessStatus(*reply) && !writeFailed;
    } else {
      // Disconnected first because abort() itself emits finished, which should no longer reach the
      // loop.
      reply->disconnect(&loop);
      reply->abort();
    }
    reply->deleteLater();
  }
  if (!ok) {
    target.cancelWriting();
    return false;
  }
  return target.commit();
}

}  // namespace platform
