#pragma once
#include <QString>
#include <optional>

namespace platform {

struct FontChoice {
  QString name;
  double size = 0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

class FontDialog {
 public:
  virtual ~FontDialog() = default;
  // Seeded with a font; nullopt on Cancel.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& seed) = 0;
};

}  // namespace platform
