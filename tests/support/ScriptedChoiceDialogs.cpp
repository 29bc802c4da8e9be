/*
 * Both dialogs keep the request first and then take one answer off the front of the queue, so a
 * cancelled request is on record too.
 */
#include "ScriptedChoiceDialogs.h"

namespace support {

std::optional<platform::ColourChoice> ScriptedColourDialog::ChooseColour(platform::ColourValue seed,
                                                                         const platform::CustomColours& custom) {
  requests.append(Request{seed, custom});
  if (answers.empty()) return std::nullopt;
  // The answer is copied out because pop_front destroys the queue's element.
  const std::optional<Choice> answer = answers.front();
  answers.pop_front();
  if (!answer) return std::nullopt;
  return platform::ColourChoice{answer->colour, answer->custom.value_or(custom)};
}

std::optional<platform::FontChoice> ScriptedFontDialog::ChooseFont(const platform::FontChoice& seed) {
  requests.append(seed);
  if (answers.empty()) return std::nullopt;
  const bool chosen = answers.front().has_value();
  // Copied before the pop for the same reason; the empty FontChoice only fills the Cancel case and
  // is never returned.
  const platform::FontChoice font = chosen ? *answers.front() : platform::FontChoice{};
  answers.pop_front();
  if (!chosen) return std::nullopt;
  return font;
}

}  // namespace support
