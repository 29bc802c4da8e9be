#pragma once
// The arrow pointer as a test scripts it: ReplaceArrow answers from a queue
// (true when the queue is empty) and keeps every file it was given. What a
// test sets to happen while a pointer file is read happens once, during the
// next reading.

#include <QStringList>
#include <deque>
#include <functional>
#include <utility>

#include "platform/Pointer.h"

namespace support {

class ScriptedPointer : public platform::Pointer {
 public:
  bool ReplaceArrow(const QString& pointerFile) override {
    files.append(pointerFile);
    if (const std::function<void()> meanwhile = std::exchange(whileReading, {})) meanwhile();
    bool ok = true;
    if (!answers.empty()) {
      ok = answers.front();
      answers.pop_front();
    }
    if (ok) {
      replaced = true;
      current = pointerFile;
    }
    return ok;
  }
  void RestoreArrow() override {
    ++restores;
    replaced = false;
    current.clear();
  }
  bool IsReplaced() const override { return replaced; }

  std::deque<bool> answers;
  QStringList files;  // every file asked for
  int restores = 0;   // every RestoreArrow, needed or not
  bool replaced = false;
  QString current;  // the file in use while replaced
  std::function<void()> whileReading;
};

}  // namespace support
