// A text window dragged onto the bare main window: the window's drop
// handler places it with its grab point under the pointer, inside the free
// area, once; the end of the drag places nothing more.

#include <QEvent>
#include <QWidget>

#include "ReadingWindow.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {
namespace {

// Counts the moves of a control's widget while it lives.
class MoveCounter : public QObject {
 public:
  explicit MoveCounter(forms::Control& control) : widget_(control.Widget()) { widget_->installEventFilter(this); }
  ~MoveCounter() override { widget_->removeEventFilter(this); }
  int moves = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move) ++moves;
    return false;
  }

 private:
  QWidget* widget_;
};

class TextWindowDrop : public ReadingWindow {};

TEST_F(TextWindowDrop, AWindowDroppedOnTheBareWindowLandsUnderThePointerPlacedOnce) {
  const struct {
    const char* name;
    bool tilted;
    QPointF grab;         // twips inside the window
    bool belowTheBottom;  // released so low that the window is pulled back up
  } cases[] = {
      {"flat", false, QPointF(300, 60), false},
      {"flat, partly below the window", false, QPointF(300, 60), true},
      {"tilted", true, QPointF(600, 600), false},
      {"tilted, partly below the window", true, QPointF(600, 90), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (R().TiltedText != c.tilted) {
      ShowReadingPage(1);
      Run("OpenMenu1323TMN1");
    }
    OpenFile(Fixture(QStringLiteral("вечер.txt")));
    Tick();
    forms::Control& window = c.tilted ? static_cast<forms::Control&>(F().Picture29) : F().Label19;
    ASSERT_TRUE(window.Visible());
    const double w = window.Width(), h = window.Height();

    // Released right of the task panel: near the top, or near the bottom.
    const double freeLeft = F().Picture1.Width() + 240;
    const QPoint at(
        static_cast<int>((freeLeft + c.grab.x()) / 15) + 30,
        c.belowTheBottom ? static_cast<int>(F().Height() / 15) - 10 : static_cast<int>((120 + c.grab.y()) / 15) + 30);
    const double left = at.x() * 15.0 - c.grab.x();
    const double top = at.y() * 15.0 - c.grab.y();
    ASSERT_LE(left + w, F().Width() - 120) << "lands inside the free area";
    ASSERT_EQ(top + h > F().Height() - 120, c.belowTheBottom);

    input->Move(window, c.grab);
    MoveCounter counter(window);
    input->DragToWindowPoint(window, c.grab, at);
    EXPECT_TRUE(Logged("FORM\t\tDRAG_DROP")) << "dropped on the bare window";
    EXPECT_EQ(window.Left(), left) << "the grab point under the pointer";
    EXPECT_EQ(window.Top(), c.belowTheBottom ? F().Height() - h - 120 : top);
    // Moved where it was let go, and pulled into the free area if need be:
    // nothing moves it again when the drag ends.
    EXPECT_EQ(counter.moves, c.belowTheBottom ? 2 : 1);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(F().Label19.Visible(), !c.tilted);
    EXPECT_EQ(F().Shape1.Visible(), !c.tilted);
    if (!c.tilted) {
      EXPECT_EQ(F().Shape1.Top(), F().Label19.Top());
    }
    EXPECT_TRUE(TimersRun()) << "the reading ran when the drag began";
    EXPECT_FALSE(F().panel.TextLabelDragged || F().panel.TiltedTextDragged);
    Run("OpenMenu1316TMN2");
  }
}

}  // namespace
}  // namespace readingtest
