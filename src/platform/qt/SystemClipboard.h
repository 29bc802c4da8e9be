#pragma once
// The desktop clipboard's text, through QGuiApplication::clipboard().

#include "platform/Clipboard.h"

namespace platform {

class SystemClipboard : public Clipboard {
 public:
  QString Text() override;
  void SetText(const QString& text) override;
};

}  // namespace platform
