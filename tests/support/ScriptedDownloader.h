#pragma once
// Downloads as a test scripts them: a body per URL (written to the target
// file, as the real downloader does) or a failure; a URL the test did not
// mention fails. A test that wants the real thing hands every request on
// to another downloader, together with what runs while it waits; underWay
// tells that such a download is running. Every request is kept.

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <optional>

#include "platform/Downloader.h"

namespace support {

class ScriptedDownloader : public platform::Downloader {
 public:
  struct Request {
    QString url;
    QString localFile;
  };

  void Serve(const QString& url, const QByteArray& body) { responses[url] = body; }
  void Fail(const QString& url) { responses[url] = std::nullopt; }

  bool DownloadFile(const QString& url, const QString& localFile, const WhileWaiting& whileWaiting = {}) override;

  std::map<QString, std::optional<QByteArray>> responses;
  platform::Downloader* passThrough = nullptr;
  QList<Request> requests;
  bool underWay = false;
};

}  // namespace support
