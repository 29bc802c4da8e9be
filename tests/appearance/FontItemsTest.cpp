// The font items of section 1, chosen by a click in the dialog with the
// scripted font dialog: the seed, the face passed on (and nothing else of a
// font), Cancel, the reading line height, and the task panel fitted to a
// wide face on either side of the window.

#include <vector>

#include "../dialog/OpenDialogFixture.h"
#include "AppearanceProbe.h"
#include "DesignSizes.h"
#include "TaskPanelProbe.h"
#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "forms/Twips.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace appearancetest {
namespace {

// A face with wide letters, installed with the test fonts.
const QString Wide = QStringLiteral("DejaVu Sans Mono");

class FontItems : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override { Started(); }
  Form1& F() { return *form; }
  support::ScriptedFontDialog& Dialog() { return services.fontDialog; }
  forms::Control& C(const char* name) { return F().Get<forms::Control>(QString::fromLatin1(name)); }

  void Choose(int page, const char* item, const QString& face, double size = 30, bool bold = true) {
    OpenOn(1, page);
    // Beside a panel docked at the right, the dialog stands to its left.
    if (F().panel.TaskPanelOnRight) F().Picture6.SetLeft(F().Picture1.Left() - F().Picture6.Width() - 120);
    platform::FontChoice choice;
    choice.name = face;
    choice.size = size;
    choice.bold = bold;
    choice.italic = true;
    Dialog().Answer(choice);
    input->Click(C(item));
  }
};

TEST_F(FontItems, TheFaceGoesToTheAreaAndNothingElseOfTheFont) {
  struct Case {
    int page;
    const char* item;
    const char* target;
    std::vector<const char*> companions;
    std::vector<const char*> untouched;
  };
  const Case cases[] = {
      {2, "Label10", "Label19", {"Label124"}, {"Label1", "Label5"}},
      {3, "Label10", "Label1", {"Label2", "Label4", "Label90", "Picture22", "Label89", "Picture19"}, {"Label38"}},
      {3,
       "Label17",
       "Label38",
       {"Label41", "Label45", "Label20", "Label99", "Label103", "Label111"},
       {"Label72", "Label112", "Label1"}},
      {4,
       "Label10",
       "Label7",
       {"Frame1", "Frame4", "Label10", "Label123", "Label117", "Label54"},
       {"Label5", "Label6"}},
      {4, "Label12", "Label5", {}, {"Label6", "Label7", "Label13"}},
      {4, "Label17", "Label6", {"Label13", "Label14", "Label15"}, {"Label5", "Label7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("page 1.%1 %2").arg(c.page).arg(QLatin1String(c.item)).toStdString());
    F().dialog.SectionPage[1] = c.page;
    const forms::Font before = C(c.target).Font();
    std::vector<forms::Font> untouched;
    for (const char* name : c.untouched) untouched.push_back(C(name).Font());
    Dialog().requests.clear();
    Choose(c.page, c.item, Wide);
    ASSERT_EQ(Dialog().requests.size(), 1);
    // Seeded with the target's own font.
    EXPECT_EQ(Dialog().requests[0].name, before.Name);
    EXPECT_EQ(Dialog().requests[0].size, before.Size);
    EXPECT_EQ(Dialog().requests[0].bold, before.Bold);
    EXPECT_EQ(Dialog().requests[0].italic, before.Italic);
    EXPECT_EQ(Dialog().requests[0].underline, before.Underline);
    // Only the face changed: size, weight and style as before.
    std::vector<const char*> all(c.companions);
    all.push_back(c.target);
    for (const char* name : all) {
      const forms::Font& font = C(name).Font();
      EXPECT_EQ(font.Name, Wide) << name;
      EXPECT_NE(font.Size, 30) << name;
      EXPECT_FALSE(font.Italic) << name;
    }
    EXPECT_EQ(C(c.target).Font().Size, before.Size);
    EXPECT_EQ(C(c.target).Font().Bold, before.Bold);
    for (size_t i = 0; i < c.untouched.size(); ++i) EXPECT_EQ(C(c.untouched[i]).Font().Name, untouched[i].Name);
  }
  // A bold frame caption stays bold.
  EXPECT_TRUE(F().Frame1.Font().Bold);
}

TEST_F(FontItems, CancelChangesNothing) {
  const double width = F().Picture1.Width();
  const QString face = F().Label1.Font().Name;
  OpenOn(1, 3);
  Dialog().Cancel();
  input->Click(F().Label10);
  EXPECT_FALSE(AppearanceProbe::FontChosen(F().appearance));
  EXPECT_EQ(F().Label1.Font().Name, face);
  EXPECT_EQ(F().Picture1.Width(), width);
}

// The reading text's line height follows its face; the design face keeps
// its 270-twip line.
TEST_F(FontItems, TheReadingFaceSetsTheLineHeight) {
  ASSERT_EQ(F().reading.ReadFontLineHeight, 270);
  Choose(2, "Label10", F().Label19.Font().Name);
  EXPECT_EQ(F().reading.ReadFontLineHeight, 270);
  Choose(2, "Label10", Wide);
  EXPECT_EQ(F().reading.ReadFontLineHeight,
            static_cast<int>(forms::ToTwips(forms::LineHeightPixels(F().Label19.Font()))));
  EXPECT_EQ(F().Label124.Caption(), QStringLiteral("Текст для чтения"));
}

// A wide face widens the panel, with its headers, insets and remove marks;
// docked at the right the panel stays docked, and the dialog beside it.
TEST_F(FontItems, AWideFaceWidensThePanelOnEitherSide) {
  Form1& f = F();
  const QString titleFace = f.Label1.Font().Name;
  const QString itemFace = f.Label38.Font().Name;
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "docked right" : "docked left");
    if (right) {
      f.panel.TaskPanelOnRight = true;
      f.panel.DialogOpensLeft = true;
      f.Picture1.SetLeft(f.Width() - f.Picture1.Width() - 120);
    }
    ASSERT_EQ(f.Picture1.Width(), support::DesignPanelWidth);
    Choose(3, "Label10", Wide);
    Choose(3, "Label17", Wide);
    const double width = f.Picture1.Width();
    EXPECT_GT(width, support::DesignPanelWidth);
    EXPECT_EQ(f.Picture1.Left(), right ? f.Width() - width - 120 : 120);
    EXPECT_TRUE(TaskPanelProbe::IsDocked(f.panel));
    for (int s = 1; s <= 6; ++s) {
      EXPECT_EQ(f.panel.Sections(s).header->Width(), width) << s;
      EXPECT_EQ(f.panel.Sections(s).inset->Width(), width) << s;
      EXPECT_EQ(f.panel.Sections(s).button->Width(), width) << s;
    }
    EXPECT_EQ(f.Label72.Left(), width - 315);
    // The dialog stands beside the panel, inside the window.
    if (right) {
      EXPECT_LE(f.Picture6.Left() + f.Picture6.Width(), f.Picture1.Left());
      EXPECT_GE(f.Picture6.Left(), 0);
    } else {
      EXPECT_EQ(f.Picture6.Left(), f.Picture1.Left() + width + 120);
    }
    // A header still opens its section.
    f.dialog.HideSupMenu();
    input->Click(*f.panel.Sections(2).button, forms::LeftButton, QPointF(width - 600, 100));
    EXPECT_EQ(f.panel.CurrentSection, 2);
    // The design faces again: the design width again.
    Choose(3, "Label10", titleFace);
    Choose(3, "Label17", itemFace);
    EXPECT_EQ(f.Picture1.Width(), support::DesignPanelWidth);
  }
}

TEST_F(FontItems, TheWidthRuleTestsItsOwnCandidateFirst) {
  Form1& f = F();
  // A title face that widens the panel.
  Choose(3, "Label10", Wide);
  const double titleWidth = f.Picture1.Width();
  ASSERT_GT(titleWidth, support::DesignPanelWidth);
  EXPECT_EQ(titleWidth, f.Label1.Width() + 600);
  // An inset face whose candidate does not beat the title's leaves it.
  OpenOn(1, 3);
  Dialog().Answer(platform::FontChoice{f.Label38.Font().Name, 0, false, false, false});
  input->Click(f.Label17);
  EXPECT_EQ(f.Picture1.Width(), titleWidth);
}

}  // namespace
}  // namespace appearancetest
