#include "ScriptedDownloader.h"

#include <QSaveFile>

namespace support {

bool ScriptedDownloader::DownloadFile(const QString& url, const QString& localFile) {
  requests.append(Request{url, localFile});
  if (passThrough) return passThrough->DownloadFile(url, localFile);
  const auto found = responses.find(url);
  if (found == responses.end() || !found->second) return false;
  QSaveFile file(localFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(*found->second) != found->second->size()) return false;
  return file.commit();
}

}  // namespace support
