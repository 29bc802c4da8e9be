#pragma once
// The open-file dialog as a test scripts it: answers come from a queue (a
// path, or nullopt for Cancel); with an empty queue the user cancels. Every
// request is kept, and the test may look at the window as each comes.

#include <QList>
#include <deque>
#include <functional>

#include "platform/FileDialog.h"

namespace support {

class ScriptedFileDialog : public platform::FileDialog {
 public:
  void Answer(const QString& path) { answers.push_back(path); }
  void Cancel() { answers.push_back(std::nullopt); }

  std::optional<QString> GetOpenFileName(const platform::OpenFileRequest& request) override {
    requests.append(request);
    if (whenAsked) whenAsked();
    if (answers.empty()) return std::nullopt;
    const bool chosen = answers.front().has_value();
    const QString path = chosen ? *answers.front() : QString();
    answers.pop_front();
    if (!chosen) return std::nullopt;
    return path;
  }

  std::deque<std::optional<QString>> answers;
  QList<platform::OpenFileRequest> requests;
  std::function<void()> whenAsked;
};

}  // namespace support
