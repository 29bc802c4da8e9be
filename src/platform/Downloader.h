#pragma once
#include <QString>

namespace platform {

class Downloader {
public:
    virtual ~Downloader() = default;
    // Fetches url into localFile, blocking up to a time-out. True only when
    // the whole body arrived with a success status and was written; on any
    // failure no partial file is left behind.
    virtual bool DownloadFile(const QString& url, const QString& localFile) = 0;
};

} // namespace platform
