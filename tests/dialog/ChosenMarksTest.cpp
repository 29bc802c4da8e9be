// The chosen-item marks: a frame's items back to the normal colour, and the
// chosen row of an inset marked again, only among rows that show the group.

#include <gtest/gtest.h>

#include "DialogProbe.h"
#include "OpenDialogFixture.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"

namespace {

using dialog::Text;

// Each test writes captions and colours onto the rows by hand, calls one routine of the dialog and
// reads the colours or captions back, so no inset has to be unfolded first.
class ChosenMarks : public dialogtest::OpenDialogFixture {
 protected:
  // Only the rows listed are changed. A row left out keeps its earlier caption, which matters
  // where a test calls this several times.
  void Caption(std::initializer_list<std::pair<forms::Label*, const char*>> rows) {
    for (auto [row, caption] : rows) row->SetCaption(Text(caption));
  }
  // The rows marked with the inset's mark.
  QStringList Marked(std::initializer_list<forms::Label*> rows) {
    // Names come out in the order the rows are passed, so an expected list with more than one name
    // would have to follow that order.
    QStringList marked;
    for (forms::Label* row : rows)
      if (row->ForeColor() == form->dialog.InsetHighlightColor.AsLong()) marked << row->Name();
    return marked;
  }
};

TEST_F(ChosenMarks, FrameItemsGoBackToTheNormalColour) {
  Form1& f = Started();
  f.Frame1.SetForeColor(0x010203);
  // The captureless lambdas convert to plain function pointers, which lets the check below tell
  // the groups apart by comparing addresses.
  const std::pair<void (*)(dialog::Dialog&), std::vector<forms::Label*>> groups[] = {
      {[](dialog::Dialog& d) { d.SecondMenuSetColor_111(); }, {&f.Label7, &f.Label8, &f.Label9, &f.Label10}},
      {[](dialog::Dialog& d) { d.SecondMenuSetColor_112(); }, {&f.Label16, &f.Label17, &f.Label18, &f.Label22}},
      {&DialogProbe::SecondMenuSetColor_113, {&f.Label11, &f.Label12, &f.Label21, &f.Label23}},
      {[](dialog::Dialog& d) { d.SecondMenuSetColor_114(); }, {&f.Label51, &f.Label52, &f.Label53, &f.Label54}},
  };
  for (const auto& [routine, items] : groups) {
    // All sixteen items are repainted before each routine, otherwise the colour given by the
    // previous routine would still be there and look like a stray change.
    for (const auto& [r, all] : groups)
      for (forms::Label* item : all) item->SetForeColor(0x80);
    routine(f.dialog);
    // Only the routine's own group may change: after the 112 routine Label16, 17, 18 and 22 read
    // 0x010203 and the other twelve still read 0x80.
    for (const auto& [r, all] : groups)
      for (forms::Label* item : all)
        EXPECT_EQ(item->ForeColor(), r == routine ? 0x010203 : 0x80) << item->Name().toStdString();
  }
}

TEST_F(ChosenMarks, LayoutAndTextSourceRows) {
  Form1& f = Started();
  Caption({{&f.Label42, "Растянуть на весь экран"},
           {&f.Label43, "Замостить весь экран"},
           {&f.Label44, "Расположить по центру"},
           {&f.Label45, "Установить вручную"}});
  f.appearance.BackgroundModeChoice = 2;
  f.dialog.SetLightOnChosenLabel_111();
  EXPECT_EQ(Marked({&f.Label42, &f.Label43, &f.Label44, &f.Label45}), QStringList{QStringLiteral("Label43")});

  Caption({{&f.Label20, "Из указанного файла"}, {&f.Label32, "Из буфера обмена"}});
  // The mark starts on the wrong row, so the call must both clear Label20 and mark Label32, the
  // clipboard row that source 3 stands for.
  f.Label20.SetForeColor(f.dialog.InsetHighlightColor.AsLong());
  f.reading.TextSource = 3;
  f.dialog.SetLightOnChosenLabel_312();
  EXPECT_EQ(Marked({&f.Label20, &f.Label32, &f.Label33, &f.Label34}), QStringList{QStringLiteral("Label32")});
}

// The transition rows are known by themselves, also while a show runs; rows
// showing the layouts keep their mark.
TEST_F(ChosenMarks, TransitionRowsAreKnownByTheTransitionCaptions) {
  Form1& f = Started();
  f.appearance.SlideShowTransition = 2;
  Caption({{&f.Label42, "Остановить показ картинок"},
           {&f.Label44, "Переход с затемнениями"},
           {&f.Label45, "Мгновенный переход"}});
  f.dialog.SetLightOnChosenLabel_113();
  EXPECT_EQ(Marked({&f.Label44, &f.Label45}), QStringList{QStringLiteral("Label45")});

  // The transition is still 2, so a routine that went by row position instead of caption would
  // move the mark to Label45 here.
  Caption({{&f.Label42, "Растянуть на весь экран"},
           {&f.Label44, "Расположить по центру"},
           {&f.Label45, "Установить вручную"}});
  f.Label44.SetForeColor(f.dialog.InsetHighlightColor.AsLong());
  // The first half left Label45 marked; it is reset so that Label44 alone carries the mark before
  // the call.
  f.Label45.SetForeColor(f.dialog.InsetItemForeColor.AsLong());
  f.dialog.SetLightOnChosenLabel_113();
  EXPECT_EQ(Marked({&f.Label44, &f.Label45}), QStringList{QStringLiteral("Label44")});
}

// After a mode change the mode rows are marked, the option rows re-captioned;
// rows holding anything else are left alone. Page 3.1 follows when shown.
TEST_F(ChosenMarks, ReadingModeRowsOptionRowsAndOtherRows) {
  Form1& f = Started();
  f.reading.ReadingMode = 2;
  f.reading.ReverseDirectionByMode[2] = 1;
  f.reading.VerticalPositionByMode[2] = 0;

  Caption({{&f.Label20, "Обычный текст"},
           {&f.Label32, "Разбросанный текст"},
           {&f.Label33, "Движущийся текст"},
           {&f.Label34, "Цикличное перемещение"}});
  f.dialog.SetLightOnChosenLabel_311();
  EXPECT_EQ(Marked({&f.Label20, &f.Label32, &f.Label33, &f.Label34}), QStringList{QStringLiteral("Label33")});

  // Both captions start as the opposite of the values stored for mode 2 (reverse 1, vertical 0),
  // so each must be rewritten to pass.
  Caption({{&f.Label20, "Нормальное направление"}, {&f.Label34, "Вертикальное положение"}});
  f.dialog.SetLightOnChosenLabel_311();
  EXPECT_EQ(f.Label20.Caption(), QStringLiteral("Обратное направление"));
  EXPECT_EQ(f.Label34.Caption(), QStringLiteral("Горизонтальное положение"));
  EXPECT_TRUE(f.reading.ReverseDirection);

  Caption({{&f.Label20, "Ширина текста - 400"}, {&f.Label32, "Время задержки - 1000"}});
  f.dialog.SetLightOnChosenLabel_311();
  EXPECT_EQ(f.Label20.Caption(), QStringLiteral("Ширина текста - 400"));
  EXPECT_EQ(f.Label32.Caption(), QStringLiteral("Время задержки - 1000"));

  // The page is opened while mode 2 is in force, so the new caption of Label21 must come from the
  // call below. Nothing here sets the direction of mode 1; the check relies on its start value.
  OpenOn(3, 1);
  f.reading.ReadingMode = 1;
  f.dialog.SetLightOnChosenLabel_311();
  EXPECT_EQ(f.Label21.Caption(), QStringLiteral("Нормальное направление"));
  EXPECT_FALSE(f.reading.ReverseDirection);
}

}  // namespace
