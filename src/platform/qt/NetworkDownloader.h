#pragma once
// Downloads a file the way the program needs it: blocking, with a time-out,
// all or nothing, and small. While the request waits for the network the
// caller's WhileWaiting runs between the events this thread processes
// (input, timers, repaints, the request's own sockets), so the window keeps
// answering. The body replaces the target as a whole, and only once all of it
// arrived with a success status: a file already at that path survives a
// failure, and a link in the program's own folder is replaced, never written
// through. A body longer than the size limit (announced
// or sent) is a failure: the program only fetches a file of a few bytes, and
// anything much bigger is not that file. Handles http, https and file URLs.

#include <QtGlobal>
#include <chrono>
#include <memory>

#include "platform/Downloader.h"

class QNetworkAccessManager;

namespace platform {

class NetworkDownloader : public Downloader {
 public:
  static constexpr std::chrono::milliseconds DefaultTimeout{5000};
  static constexpr qint64 DefaultSizeLimit = 4096;

  explicit NetworkDownloader(std::chrono::milliseconds timeout = DefaultTimeout, qint64 sizeLimit = DefaultSizeLimit);
  ~NetworkDownloader() override;

  bool DownloadFile(const QString& url, const QString& localFile, const WhileWaiting& whileWaiting = {}) override;

 private:
  std::chrono::milliseconds timeout_;
  qint64 sizeLimit_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace platform
