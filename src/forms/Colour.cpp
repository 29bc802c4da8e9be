#include "forms/Colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {
namespace {

// System colour indices the program can meet, taken from the application's
// palette so that they follow the desktop's theme.
QColor SystemQColor(int index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case 5: return palette.color(QPalette::Base);  // window background
    case 8: return palette.color(QPalette::Text);  // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);  // button face
    case 18: return palette.color(QPalette::ButtonText);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 24: return palette.color(QPalette::ToolTipBase);
    case 23: return palette.color(QPalette::ToolTipText);
    default: return palette.color(QPalette::Window);
  }
}

}  // namespace

QColor ToQColor(Colour colour) {
  const auto value = static_cast<std::uint32_t>(colour);
  if (value & 0x80000000u) return SystemQColor(static_cast<int>(value & 0xFFu));
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

Colour FromQColor(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

}  // namespace forms
