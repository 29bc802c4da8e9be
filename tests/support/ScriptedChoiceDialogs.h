#pragma once
// The colour and font dialogs as a test scripts them: answers come from a
// queue, nullopt standing for Cancel; with an empty queue the user cancels.
// Every seed the program offered is kept.

#include <QList>
#include <deque>

#include "platform/ColourDialog.h"
#include "platform/FontDialog.h"

namespace support {

class ScriptedColourDialog : public platform::ColourDialog {
 public:
  struct Request {
    platform::ColourValue seed = 0;
    platform::CustomColours custom{};
  };
  struct Choice {
    platform::ColourValue colour = 0;
    // The custom colours after OK; unset keeps the ones the program offered.
    std::optional<platform::CustomColours> custom;
  };

  void Answer(platform::ColourValue colour) { answers.push_back(Choice{colour, std::nullopt}); }
  void Answer(const Choice& choice) { answers.push_back(choice); }
  void Cancel() { answers.push_back(std::nullopt); }

  std::optional<platform::ColourChoice> ChooseColour(platform::ColourValue seed,
                                                     const platform::CustomColours& custom) override;

  std::deque<std::optional<Choice>> answers;
  QList<Request> requests;
};

class ScriptedFontDialog : public platform::FontDialog {
 public:
  void Answer(const platform::FontChoice& font) { answers.push_back(font); }
  void Cancel() { answers.push_back(std::nullopt); }

  std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& seed) override;

  std::deque<std::optional<platform::FontChoice>> answers;
  QList<platform::FontChoice> requests;
};

}  // namespace support
