#pragma once
// Keeps every URL the program hands to the desktop; answers `answer`.

#include <QStringList>

#include "platform/Launcher.h"

namespace support {

class RecordingLauncher : public platform::Launcher {
 public:
  bool OpenUrl(const QString& url) override {
    urls.append(url);
    return answer;
  }

  QStringList urls;
  bool answer = true;
};

}  // namespace support
