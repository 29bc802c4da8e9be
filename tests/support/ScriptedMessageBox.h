#pragma once
// The acknowledged message as a test answers it: every message is kept, and
// `whileShown` runs while it stands (the program waits for it), so a test
// sees what the window was like at that moment.

#include <QList>
#include <QString>
#include <functional>

#include "platform/MessageBox.h"

namespace support {

class ScriptedMessageBox : public platform::MessageBox {
 public:
  struct Message {
    QString title;
    QString text;
  };
  void Tell(const QString& title, const QString& text) override {
    told.append({title, text});
    if (whileShown) whileShown();
  }

  QList<Message> told;
  std::function<void()> whileShown;
};

}  // namespace support
