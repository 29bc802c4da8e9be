// A new reading mode chosen while section 3's slot "Основные режимы" stands
// unfolded on page 3.1, by its own row or by the dialog's item: the inset
// folds and shows every slot of the page's pinned frames inside it, with no
// bullet left beside a hidden row, and the panel below follows.

#include <vector>

#include "OpenDialog.h"
#include "SlotFixture.h"
#include "reading/Reading.h"

namespace insetcontrolstest {
namespace {

// The modes by the row of "Основные режимы" that chooses each, and by the
// dialog's item on page 3.1.
struct ModeControl {
  int mode;
  int row;
  const char* item;
};
const ModeControl Modes[] = {
    {2, 3, "Label18"},
    {3, 2, "Label22"},
    {4, 4, "Label17"},
    {1, 1, "Label16"},
};

class ModeChangeFold : public SlotFixture {
 protected:
  // Every slot label shown is one of `captions`, in that order, whole inside
  // the shown inset and below the one before it; a bullet shows only beside
  // a shown row; the next section's header stands below the inset.
  void ExpectFoldedShowing(const std::vector<const char*>& captions) {
    const taskpanel::Section& s = Sec(3);
    ASSERT_TRUE(s.inset->Visible());
    QStringList shown;
    double below = 0;
    for (forms::Label* slot : s.slots) {
      if (!slot->Visible()) continue;
      shown << slot->Caption();
      EXPECT_GE(slot->Top(), below) << slot->Caption().toStdString() << " overlaps the slot above it";
      EXPECT_LE(slot->Top() + slot->Height(), s.inset->Height())
          << slot->Caption().toStdString() << " stands outside its inset";
      below = slot->Top() + slot->Height();
    }
    QStringList expected;
    for (const char* caption : captions) expected << T(caption);
    EXPECT_EQ(shown, expected);
    for (int i = 0; i < taskpanel::SlotsPerInset; ++i) {
      EXPECT_FALSE(s.rows[i]->Visible()) << "row " << i + 1;
      EXPECT_FALSE(s.bullets[i]->Visible()) << "bullet " << i + 1 << " beside a hidden row";
    }
    EXPECT_GE(Sec(4).header->Top(), s.inset->Top() + s.inset->Height());
  }

  // Slot 1 unfolded by a click, as the user does it.
  void UnfoldModes() {
    input->Click(Slot(3, 1));
    ASSERT_TRUE(Row(3, 1).Visible());
    ASSERT_EQ(Row(3, 1).Top(), Slot(3, 1).Top() + 480) << "the slot did not unfold";
  }
};

// Each pinning of page 3.1 with every mode, chosen by the row and by the
// dialog's item: the tilt slot shows with the others where the tilt is on.
TEST_F(ModeChangeFold, AModeChangeFoldsTheInsetAroundEveryPinnedSlot) {
  Form1& f = F();
  const struct Pinning {
    const char* name;
    std::vector<int> frames;
    bool tilted;
    std::vector<const char*> slots;
  } pinnings[] = {
      {"both mode groups", {2, 3}, false, {"Основные режимы", "Специальные режимы"}},
      {"with the tilt frame", {1, 2, 3}, true, {"Основные режимы", "Специальные режимы", "Настройка угла наклона"}},
  };
  for (const Pinning& pinning : pinnings) {
    for (bool byDialog : {false, true}) {
      SCOPED_TRACE(std::string(pinning.name) + (byDialog ? ", the dialog's item" : ", the inset's row"));
      for (int mode = 1; mode <= reading::ModeCount; ++mode) {
        f.reading.TiltedTextByMode[mode] = pinning.tilted ? 1 : 0;
        f.reading.PinnedTiltFrameByMode[mode] = pinning.tilted;
      }
      OnPage(3, 1, pinning.frames);
      if (byDialog) support::OpenDialogOn(f, 3, 1);
      for (const ModeControl& c : Modes) {
        SCOPED_TRACE(c.mode);
        UnfoldModes();
        if (byDialog)
          input->Click(f.Get<forms::Label>(QString::fromLatin1(c.item)));
        else
          input->Click(Row(3, c.row));
        ASSERT_EQ(f.reading.ReadingMode, c.mode);
        ExpectFoldedShowing(pinning.slots);
      }
      // Folded the ordinary way: the slot unfolds again under its label.
      UnfoldModes();
    }
  }
}

}  // namespace
}  // namespace insetcontrolstest
