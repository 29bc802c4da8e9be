#pragma once
// Downloads a file the way the program needs it: blocking, with a time-out,
// all or nothing. The request runs in a local event loop (user input is held
// back meanwhile; timers and sockets go on). The body goes through a
// QSaveFile, so the target only changes when the whole body arrived with a
// success status, and a file already at that path survives a failure.
// Handles http, https and file URLs.

#include <chrono>
#include <memory>

#include "platform/Downloader.h"

class QNetworkAccessManager;

namespace platform {

class NetworkDownloader : public Downloader {
 public:
  static constexpr std::chrono::milliseconds DefaultTimeout{15000};

  explicit NetworkDownloader(std::chrono::milliseconds timeout = DefaultTimeout);
  ~NetworkDownloader() override;

  bool DownloadFile(const QString& url, const QString& localFile) override;

 private:
  std::chrono::milliseconds timeout_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace platform
