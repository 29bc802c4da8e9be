/*
 * Keeps each request, then either hands it to passThrough or plays the scripted response through a
 * QSaveFile.
 */
#include "ScriptedDownloader.h"

#include <QSaveFile>

namespace support {

bool ScriptedDownloader::DownloadFile(const QString& url, const QString& localFile, const WhileWaiting& whileWaiting) {
  requests.append(Request{url, localFile});
  if (passThrough) {
    underWay = true;
    const bool ok = passThrough->DownloadFile(url, localFile, whileWaiting);
    underWay = false;
    return ok;
  }
  const auto found = responses.find(url);
  if (found == responses.end() || !found->second) return false;
  QSaveFile file(localFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A short write leaves without commit, so the target file keeps whatever it held before.
  if (file.write(*found->second) != found->second->size()) return false;
  return file.commit();
}

}  // namespace support
