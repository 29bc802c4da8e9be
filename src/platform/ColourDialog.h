#pragma once
#include <QtGlobal>
#include <array>
#include <optional>

namespace platform {

// Colours are 0x00BBGGRR values, as everywhere in the program.
using ColourValue = quint32;
using CustomColours = std::array<ColourValue, 16>;

struct ColourChoice {
  ColourValue colour = 0;
  CustomColours custom{};
};

class ColourDialog {
 public:
  virtual ~ColourDialog() = default;
  // Seeded with a colour and the 16 custom colours; nullopt on Cancel, in
  // which case the caller keeps its custom colours unchanged.
  virtual std::optional<ColourChoice> ChooseColour(ColourValue seed, const CustomColours& custom) = 0;
};

}  // namespace platform
