// The two-state items' captions written through the caption targets.

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "reading/Reading.h"

namespace {

// Checks that the dialog turns its options into the captions of its rows. Each test points the
// four caption targets at labels of the window, calls one of the caption methods and reads the
// captions back. The targets are state shared through the insets, so they have to be set before
// the call. In the reading mode's case the same call also replaces the current options with the
// mode's stored ones.
class StateCaptions : public dialogtest::DialogFixture {
 protected:
  void Target(Form1& f, std::array<forms::Label*, 4> labels) { f.insets.CaptionTarget = labels; }
  static std::vector<QString> Captions(std::initializer_list<forms::Label*> labels) {
    std::vector<QString> captions;
    for (forms::Label* label : labels) captions.push_back(label->Caption());
    return captions;
  }
};

// The test sets no option itself, so the captions show the start values: the first option is on
// and the other three are off.
TEST_F(StateCaptions, DialogHoverOptionsAtTheirStartValues) {
  Form1& f = Window();
  Target(f, {&f.Label51, &f.Label52, &f.Label53, &f.Label54});
  f.dialog.LabelCaptionsMenu14_1();
  EXPECT_EQ(Captions({&f.Label51, &f.Label52, &f.Label53, &f.Label54}),
            (std::vector<QString>{QStringLiteral("Подчёркивать"), QStringLiteral("Не подсвечивать"),
                                  QStringLiteral("Не выделять"), QStringLiteral("Не наклонять")}));
}

TEST_F(StateCaptions, BehaviourOptionsAndTheDropSpeed) {
  Form1& f = Window();
  Target(f, {&f.Label60, &f.Label61, &f.Label62, &f.Label63});
  // The rows are hidden first, so finding them visible after the call proves that the call shows
  // them as well as naming them.
  for (forms::Label* row : f.insets.CaptionTarget) row->SetVisible(false);
  f.dialog.LabelCaptionsMenu21_1();
  EXPECT_EQ(
      Captions({&f.Label60, &f.Label61, &f.Label62, &f.Label63}),
      (std::vector<QString>{QStringLiteral("Не скрывать во время чтения"), QStringLiteral("Перемещение запрещено"),
                            QStringLiteral("Приостанавливать чтение"), QStringLiteral("Нормальное выпадение")}));
  for (forms::Label* row : f.insets.CaptionTarget) EXPECT_TRUE(row->Visible());
  // A speed outside 1, 2, 4 leaves the caption as it was.
  f.dialog.DropSpeed = 3;
  f.dialog.LabelCaptionsMenu21_1();
  EXPECT_EQ(f.Label63.Caption(), QStringLiteral("Нормальное выпадение"));
}

TEST_F(StateCaptions, SlideShowSpeedOnlyForItsThreeIntervals) {
  Form1& f = Window();
  // This menu fills two rows here, and the call has to cope with the last two targets being null.
  Target(f, {&f.Label51, &f.Label53, nullptr, nullptr});
  f.SlideShowTimer.SetInterval(25000);
  f.dialog.LabelCaptionsMenu11_1();
  EXPECT_EQ(f.Label53.Caption(), QStringLiteral("Показывать медленно"));
  // An interval of 3000 has no caption of its own, so the text written for 25000 has to survive
  // the second call.
  f.SlideShowTimer.SetInterval(3000);
  f.dialog.LabelCaptionsMenu11_1();
  EXPECT_EQ(f.Label53.Caption(), QStringLiteral("Показывать медленно"));
  EXPECT_EQ(f.Label51.Caption(), QStringLiteral("Запустить показ картинок"));
}

// The mode's options decide the captions and become the current options; a
// stored 1 counts as on.
TEST_F(StateCaptions, ModeOptionsLoadTheCurrentCopies) {
  Form1& f = Window();
  f.reading.ReadingMode = 4;
  f.reading.ReverseDirectionByMode[4] = 1;
  f.reading.VerticalPositionByMode[4] = -1;
  // This current value is deliberately stale. Mode 4 has no tilt stored by this test, so the call
  // has to overwrite it with false instead of keeping it.
  f.reading.TiltedText = true;
  Target(f, {&f.Label21, &f.Label23, &f.Label11, &f.Label12});
  f.dialog.LabelCaptionsMenu31_1();
  EXPECT_EQ(
      Captions({&f.Label21, &f.Label23, &f.Label11, &f.Label12}),
      (std::vector<QString>{QStringLiteral("Обратное направление"), QStringLiteral("Текст без наклона"),
                            QStringLiteral("Фиксированное положение"), QStringLiteral("Вертикальное положение")}));
  EXPECT_TRUE(f.reading.ReverseDirection);
  EXPECT_FALSE(f.reading.TiltedText);
  EXPECT_FALSE(f.reading.UnpredictablePosition);
  EXPECT_TRUE(f.reading.VerticalPosition);
}

}  // namespace
