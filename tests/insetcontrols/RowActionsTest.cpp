// The item rows of the insets: a click on an unfolded row runs the page
// handler of the dialog item it stands for, chosen by the section's own page
// and the unfolded slot; the rows that act on a release take any button.

#include <functional>
#include <vector>

#include "HeaderClicks.h"
#include "RowFixture.h"
#include "ShellProbe.h"
#include "dialog/Dialog.h"
#include "insetcontrols/RowActionTable.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {
namespace {

struct RowCase {
  const char* name;
  int section, page, slot, row;
  const char* handler;  // "" for a shown row that only logs
  std::function<void(Form1&)> settings;
};
// A failing case names its row.
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.name << " (page " << c.section << "." << c.page << ", slot " << c.slot << ", row " << c.row << ")";
}

const auto Tilted = [](Form1& f) {
  f.reading.TiltedText = true;
  f.reading.TiltedTextByMode[f.reading.ReadingMode] = 1;
  f.reading.PinnedTiltFrameByMode[f.reading.ReadingMode] = true;
};
const auto LogInHeaderOpen = [](Form1& f) { f.shell.AuthorizationHeaderClosed = false; };

const RowCase kRows[] = {
    // Section 1 reaches the look's handlers.
    {"Stretch", 1, 1, 1, 1, "OpenMenu1107FMN1", {}},
    {"SlideSpeed", 1, 1, 3, 2, "OpenMenu1153FMN1", {}},
    {"Wallpaper", 1, 1, 4, 3, "OpenMenu1121FMN1", {}},
    {"LimiterBorder", 1, 2, 1, 2, "OpenMenu1109FMN2", {}},
    {"ReadingLetters", 1, 2, 1, 3, "OpenMenu1108FMN2", {}},
    {"TransparentText", 1, 2, 4, 2, "OpenMenu1112FMN2", {}},
    {"InsetHighlight", 1, 3, 2, 2, "OpenMenu1122FMN3", {}},
    {"InsetItalic", 1, 3, 3, 4, "OpenMenu1112FMN3", {}},
    {"DialogBold", 1, 4, 3, 3, "OpenMenu1153FMN4", {}},
    {"TitleFont", 1, 4, 4, 4, "OpenMenu1112FMN4", {}},
    // Section 2.
    {"CloseWhileReading", 2, 1, 1, 1, "OpenMenu1207SMN1", {}},
    {"DialogMoving", 2, 1, 1, 2, "OpenMenu1208SMN1", {}},
    {"PauseWhileOpen", 2, 1, 1, 3, "OpenMenu1209SMN1", {}},
    {"DropSpeed", 2, 1, 1, 4, "OpenMenu1210SMN1", {}},
    {"HeightWatch", 2, 1, 2, 1, "OpenMenu1216SMN1", {}},
    {"PanelSide", 2, 1, 2, 2, "OpenMenu1218SMN1", {}},
    {"HideToTray", 2, 1, 3, 1, "OpenMenu1221SMN1", {}},
    {"EndOfWork", 2, 1, 3, 2, "OpenMenu1211SMN1", {}},
    {"EntryPassword", 2, 2, 1, 1, "OpenMenu1207SMN2", LogInHeaderOpen},
    {"AskPassword", 2, 2, 1, 2, "OpenMenu1208SMN2", LogInHeaderOpen},
    {"MailAFault", 2, 2, 2, 1, "OpenMenu1216SMN2", {}},
    {"StartupFailures", 2, 2, 2, 2, "OpenMenu1218SMN2", {}},
    // Section 3, pages 3.1 and 3.2.
    {"PlainText", 3, 1, 1, 1, "OpenMenu1316TMN1", {}},
    {"ScatteredText", 3, 1, 1, 2, "OpenMenu1322TMN1", {}},
    {"MovingText", 3, 1, 1, 3, "OpenMenu1318TMN1", {}},
    {"CyclicMove", 3, 1, 1, 4, "OpenMenu1317TMN1", {}},
    {"Reverse", 3, 1, 2, 1, "OpenMenu1321TMN1", {}},
    {"TiltedOrFlat", 3, 1, 2, 2, "OpenMenu1323TMN1", {}},
    {"Position", 3, 1, 2, 3, "OpenMenu1311TMN1", {}},
    {"Vertical", 3, 1, 2, 4, "OpenMenu1312TMN1", {}},
    {"ConstantAngle", 3, 1, 3, 1, "OpenMenu1307TMN1", Tilted},
    {"FromFile", 3, 2, 1, 1, "OpenMenu1307TMN2", {}},
    {"FromClipboard", 3, 2, 1, 2, "OpenMenu1309TMN2", {}},
    {"OpenOrClose", 3, 2, 2, 1, "OpenMenu1316TMN2", {}},
    {"PauseOrResume", 3, 2, 2, 2, "OpenMenu1322TMN2", {}},
    // Section 4: row 1 on its release.
    {"MailTheAuthor", 4, 1, 1, 1, "OpenMenu1407FoMN1", {}},
    {"AuthorsSite", 4, 1, 1, 2, "OpenMenu1408FoMN1", {}},
    {"Version", 4, 1, 2, 1, "OpenMenu1416FoMN1", {}},
    {"CreationDate", 4, 1, 2, 2, "OpenMenu1418FoMN1", {}},
    {"Forum", 4, 1, 3, 1, "OpenMenu1421FoMN1", {}},
    {"Feedback", 4, 1, 3, 2, "OpenMenu1411FoMN1", {}},
    {"UpdateCheck", 4, 3, 1, 1, "OpenMenu1407FoMN3", {}},
    {"History", 4, 3, 1, 2, "OpenMenu1408FoMN3", {}},
    {"PlaceholderPage2", 4, 2, 2, 1, "", {}},
    {"PlaceholderPage4", 4, 4, 3, 1, "", {}},
    // Sections 5 and 6.
    {"EndAuthorization", 5, 1, 3, 1, "OpenMenu1521FiMN1", {}},
    {"SendReport", 6, 1, 3, 1, "OpenMenu1621SiMN1", {}},
    {"DoNotSend", 6, 1, 3, 2, "OpenMenu1623SiMN1", {}},
};

class RowRuns : public RowFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowRuns, AClickOnTheUnfoldedRowRunsItsItemsHandlerOnce) {
  const RowCase& c = GetParam();
  if (c.settings) c.settings(F());
  Unfold(c.section, c.page, c.slot);
  forms::Label& row = Row(c.section, c.row);
  ASSERT_TRUE(row.Visible()) << "row " << c.row << " is not shown";
  RecordHandlers();
  input->Click(row);
  EXPECT_EQ(ran, *c.handler ? QStringList{QString::fromLatin1(c.handler)} : QStringList{});
  const char* word = c.section == 4 && c.row == 1 ? "\tMOUSE_UP" : "\tCLICK";
  EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(row.Name().toUpper() + QString::fromLatin1(word)))
      << ShellProbe::ERROR_STRING(F().shell).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryActionTable, RowRuns, ::testing::ValuesIn(kRows),
                         [](const auto& param) { return std::string(param.param.name); });

// Every row that runs an item names an item of that page whose frame is
// pinned into that very slot, and whose handler the program registers.
TEST_F(RowFixture, EveryItemRowNamesAHandledItemOfItsSlotsFrame) {
  for (const insetcontrols::RowActions& entry : insetcontrols::AllRowActions()) {
    const dialog::MenuPage* page = dialog::FindPage(entry.section, entry.page);
    ASSERT_NE(page, nullptr) << entry.section << "." << entry.page;
    for (const insetcontrols::RowCell& cell : entry.rows) {
      if (cell.action != insetcontrols::RowAction::Item) continue;
      SCOPED_TRACE(QStringLiteral("%1.%2 slot %3 %4")
                       .arg(entry.section)
                       .arg(entry.page)
                       .arg(entry.slot)
                       .arg(QString::fromLatin1(cell.item))
                       .toStdString());
      const dialog::MenuFrame* frame = nullptr;
      const dialog::MenuItem* item = dialog::FindItem(*page, QString::fromLatin1(cell.item), &frame);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(frame->slot, entry.slot);
      ASSERT_TRUE(*item->handler);
      EXPECT_TRUE(F().dialog.handlers.Has(dialog::Text(item->handler)));
    }
  }
}

// The rows that the slot never shows only log, whatever they are asked.
TEST_F(RowFixture, RowsWithoutAnActionOnlyLog) {
  const struct {
    int section, page, slot, row;
  } cases[] = {{6, 1, 3, 3}, {6, 1, 3, 4}, {5, 1, 3, 3}, {5, 1, 3, 4},
               {3, 3, 1, 2}, {3, 3, 1, 3}, {3, 4, 1, 3}, {3, 4, 1, 4}};
  // The lowest inset first: the panel has room for it before the others grow.
  for (const auto& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1.%2 slot %3 row %4").arg(c.section).arg(c.page).arg(c.slot).arg(c.row).toStdString());
    Unfold(c.section, c.page, c.slot);
    RecordHandlers();
    ran.clear();
    const double dialogWidth = F().Picture6.Width();
    forms::Label& row = Row(c.section, c.row);
    // Hidden rows take no mouse: their handlers are run as the window would.
    if (row.MouseUp)
      row.MouseUp(forms::LeftButton, 0, 0, 0);
    else
      row.Click();
    EXPECT_EQ(ran, QStringList{});
    EXPECT_EQ(F().Picture6.Width(), dialogWidth);
    EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(row.Name().toUpper() + QStringLiteral("\tCLICK")));
    input->Click(Slot(c.section, c.slot));  // folds it again
  }
}

// A row asks its own section's page: while the dialog shows section 2 on
// page 2.1, section 3's first row on page 3.2 chooses the text file, not
// the dialog item that stands at Label7 now.
TEST_F(RowFixture, TheRowsSectionPageChoosesNotTheDialogsPage) {
  Unfold(3, 2, 1);
  support::ClickHeader(*input, F(), 2);
  ASSERT_GE(F().Picture6.Width(), 120);
  ASSERT_EQ(F().panel.CurrentSection, 2);
  RecordHandlers();
  input->Click(Row(3, 1));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1307TMN2")});

  // After a log-in brings section 4 up on page 4.3, the same place of its
  // inset is the update check.
  OnPage(4, 3, {1});
  input->Click(Slot(4, 1));
  ran.clear();
  input->Click(Row(4, 1));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1407FoMN3")});
}

// Rows 1 and 2 of section 3 and row 1 of section 4 act on the release of
// any button; a double click runs them twice. Other rows take the click
// event, once per double click.
TEST_F(RowFixture, ReleaseRowsTakeEveryButtonAndClickRowsTheClickOnly) {
  Unfold(3, 1, 1);
  RecordHandlers();
  input->Click(Row(3, 1), forms::RightButton);
  input->Click(Row(3, 2), forms::MiddleButton);
  EXPECT_EQ(ran, (QStringList{QStringLiteral("OpenMenu1316TMN1"), QStringLiteral("OpenMenu1322TMN1")}));
  ran.clear();
  input->DoubleClick(Row(3, 3));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1318TMN1")});

  Unfold(4, 1, 1);
  ran.clear();
  input->Click(Row(4, 1), forms::RightButton);
  input->DoubleClick(Row(4, 1));
  EXPECT_EQ(ran, QStringList(3, QStringLiteral("OpenMenu1407FoMN1")));
  ran.clear();
  input->DoubleClick(Row(4, 2));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1408FoMN1")});
}

}  // namespace
}  // namespace insetcontrolstest
