// Another picture chosen by a double click on "Расположить по центру" in
// Qt's own file dialog, the pointer left where it was: once the dialog has
// gone, the item under the pointer hears of the pointer as if it had moved
// there, and the double-click mark goes with its hover. So a click on the
// item right after lays the picture out again and asks for nothing, and a
// double click is logged and asks for one file: with the pointer kept still
// as with the pointer moved onto another control and back first.

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QTimer>
#include <ostream>
#include <string>
#include <tuple>

#include "AppearanceProbe.h"
#include "FileDialogAnswer.h"
#include "QtsFileDialogFixture.h"
#include "TestFolders.h"
#include "appearance/Appearance.h"
#include "mainwindow/Form1.h"

namespace appearancetest {
namespace {

QString Plain(const QString& name, QSize size, Qt::GlobalColor colour) {
  const QString path = support::TestFolder() + QLatin1Char('/') + name;
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  EXPECT_TRUE(image.save(path, "PNG"));
  return path;
}

// The gesture made on the item after the choice, and what it brings.
struct Gesture {
  friend void PrintTo(const Gesture& row, std::ostream* os) { *os << row.name; }
  const char* name;
  bool doubleClick;
  qsizetype dialogs;
  QStringList logged;
};

class StillPointerAfterChoice : public QtsFileDialogFixture,
                                public testing::WithParamInterface<std::tuple<Gesture, bool>> {};

TEST_P(StillPointerAfterChoice, TheNextGestureOnTheItemActsAsAfterAMove) {
  const auto& [gesture, moved] = GetParam();
  StartWithQtsFileDialog();
  Form1& f = *form;
  const QString first = Plain(QStringLiteral("first.png"), {40, 20}, Qt::red);
  const QString second = Plain(QStringLiteral("second.png"), {30, 30}, Qt::green);
  // "Расположить по центру" with no picture asks for one.
  support::AnswerFileDialog(first);
  input->Click(f.Label9);
  ASSERT_EQ(f.Picture9.Picture().Image().size(), QSize(40, 20));
  // Another picture, chosen by a double click made as a hand makes it,
  // the pointer brought to rest on the item first.
  input->BringPointer(f.Label9);
  support::AnswerFileDialog(second);
  input->DoubleClickInTime(f.Label9);
  ASSERT_EQ(f.Picture9.Picture().Image().size(), QSize(30, 30)) << "the double click chose no picture";
  QCoreApplication::processEvents();

  // The gesture is made where the double click was: the pointer kept
  // there, or moved onto the next item and back, whose hover clears the
  // double-click mark.
  if (moved) {
    input->Move(f.Label10);
    input->Move(f.Label9);
  }
  qsizetype dialogs = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    ++dialogs;
    dialog->reject();
  });
  poll.start(10);
  if (gesture.doubleClick)
    input->DoubleClickInTime(f.Label9);
  else
    input->Click(f.Label9);
  poll.stop();

  EXPECT_EQ(dialogs, gesture.dialogs) << "file dialogs the gesture opened";
  const QStringList events = LoggedEvents();
  ASSERT_GE(events.size(), gesture.logged.size());
  EXPECT_EQ(events.mid(events.size() - gesture.logged.size()), gesture.logged);
  EXPECT_EQ(f.Picture9.Picture().Image().size(), QSize(30, 30));
  EXPECT_EQ(f.appearance.BackgroundMode, 3);
}

const Gesture Gestures[] = {
    {"AClick", false, 0, {QStringLiteral("LABEL9\t\tCLICK")}},
    {"ADoubleClick", true, 1, {QStringLiteral("LABEL9\t\tCLICK"), QStringLiteral("LABEL9\t\tDOUBLE_CLICK")}},
};

INSTANTIATE_TEST_SUITE_P(KeptStillOrMoved, StillPointerAfterChoice,
                         testing::Combine(testing::ValuesIn(Gestures), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Gesture, bool>>& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "AfterAMove" : "KeptStill");
                         });

}  // namespace
}  // namespace appearancetest
