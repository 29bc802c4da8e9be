/*
 * Passes text to and from Qt's clipboard, fetched anew on each call.
 */
#include "platform/qt/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString SystemClipboard::Text() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // A null clipboard reads as empty text.
  return clipboard ? clipboard->text() : QString();
}

void SystemClipboard::SetText(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

}  // namespace platform
