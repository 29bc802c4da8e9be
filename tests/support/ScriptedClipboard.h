#pragma once
// A clipboard of the test's own: the text it holds, and every text the
// program put there.

#include <QStringList>

#include "platform/Clipboard.h"

namespace support {

class ScriptedClipboard : public platform::Clipboard {
 public:
  QString Text() override { return text; }
  void SetText(const QString& value) override {
    text = value;
    written.append(value);
  }

  QString text;
  QStringList written;
};

}  // namespace support
