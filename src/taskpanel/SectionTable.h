#pragma once
// The six sections of the task panel and the controls of each, in screen
// order. Every per-section family of procedures is one routine over this
// table; sections are numbered 1..6 as on the screen.

#include <QString>
#include <array>

#include "taskpanel/PerSection.h"

namespace forms {
class Label;
class PictureBox;
class Shape;
}  // namespace forms
class Form1;

namespace taskpanel {

inline constexpr int SlotsPerInset = 4;

struct Section {
  int number = 0;
  QString titleText;
  forms::PictureBox* header = nullptr;    // the header strip
  forms::Label* title = nullptr;          // sections 1..4: the title label
  forms::PictureBox* titleBox = nullptr;  // sections 5, 6: the printed title
  forms::Label* titleMeasure = nullptr;   // sections 5, 6: measures the printed title
  forms::Label* button = nullptr;         // the transparent full-width button
  forms::PictureBox* noticeArrow = nullptr;
  forms::PictureBox* inset = nullptr;
  forms::Label* pageLink = nullptr;  // the link read when the section opens at start-up
  // Inset controls by slot 1..4 (index 0..3).
  std::array<forms::Label*, SlotsPerInset> slots{};
  std::array<forms::Label*, SlotsPerInset> rows{};
  std::array<forms::Shape*, SlotsPerInset> bullets{};
  std::array<forms::Label*, SlotsPerInset> removeMarks{};
};

using SectionTable = std::array<Section, SectionCount>;

SectionTable MakeSectionTable(Form1& form);

}  // namespace taskpanel
