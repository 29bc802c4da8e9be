#pragma once
#include <QString>
#include <functional>

namespace platform {

class Downloader {
 public:
  // Runs again and again while a download waits for the network, so that
  // the program goes on with its own events meanwhile; false gives the
  // download up.
  using WhileWaiting = std::function<bool()>;

  virtual ~Downloader() = default;
  // Fetches url into localFile, blocking up to a time-out. True only when
  // the whole body arrived with a success status and was written; on any
  // failure no partial file is left behind.
  virtual bool DownloadFile(const QString& url, const QString& localFile, const WhileWaiting& whileWaiting = {}) = 0;
};

}  // namespace platform
