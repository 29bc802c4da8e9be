// A double click on an item whose first click opens one of the program's
// modal windows, the dialog put under the pointer as a window manager puts
// it: the double click's second press lands in the dialog. Within the
// double-click time and distance of the first click it is the gesture's
// second half and changes nothing there (the folder, the selection, the
// colour, the widget that has the keyboard); later or farther away it is a
// press of its own and acts. Qt's own file and colour dialogs on the started
// program, the presses made where the hand makes them.

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStyleHints>
#include <QTest>
#include <ostream>
#include <tuple>

#include "QtsFileDialogFixture.h"
#include "TestFolders.h"
#include "WhenShown.h"
#include "mainwindow/Form1.h"

namespace appearancetest {
namespace {

// An item whose click, with no picture loaded, opens a modal dialog.
struct Item {
  friend void PrintTo(const Item& row, std::ostream* os) { *os << row.name; }
  const char* name;
  int section, page;
  forms::Label& (*label)(Form1&);
  bool colourDialog;
};

// Where and when the second press comes, and whether it acts.
struct Second {
  friend void PrintTo(const Second& row, std::ostream* os) { *os << row.name; }
  const char* name;
  bool later;    // after the double-click time
  bool farther;  // beyond the double-click distance
  bool acts;
};

// What a press in the dialog can change, with the widget that has the
// keyboard.
struct DialogState {
  QString folder, selection, colour;
  QWidget* keyboard = nullptr;
  bool operator==(const DialogState&) const = default;
  friend void PrintTo(const DialogState& s, std::ostream* os) {
    *os << "folder " << s.folder.toStdString() << ", selected " << s.selection.toStdString() << ", colour "
        << s.colour.toStdString() << ", keyboard in "
        << (s.keyboard ? s.keyboard->metaObject()->className() : "nothing");
  }
};

// The file dialog's view of the folder, as shown.
QAbstractItemView* FolderView(QFileDialog& dialog) {
  for (auto* view : dialog.findChildren<QAbstractItemView*>())
    if (view->isVisible() &&
        (view->objectName() == QLatin1String("listView") || view->objectName() == QLatin1String("treeView")))
      return view;
  return nullptr;
}

// The colour dialog's grid of basic colours.
QWidget* BasicColours(QColorDialog& dialog) {
  for (auto* widget : dialog.findChildren<QWidget*>())
    if (QLatin1String(widget->metaObject()->className()).endsWith(QLatin1String("WellArray"))) return widget;
  return nullptr;
}

DialogState StateOf(QDialog& dialog) {
  DialogState state;
  state.keyboard = dialog.focusWidget();
  if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
    state.folder = files->directory().absolutePath();
    if (QAbstractItemView* view = FolderView(*files))
      for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        state.selection += index.data().toString() + QLatin1Char('|');
  }
  if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) state.colour = colours->currentColor().name();
  return state;
}

class DoubleClickOpeningADialog : public QtsFileDialogFixture,
                                  public testing::WithParamInterface<std::tuple<Item, Second>> {};

TEST_P(DoubleClickOpeningADialog, TheSecondPressInTheDialogActsOnlyAsAPressOfItsOwn) {
  const auto& [item, second] = GetParam();
  StartWithQtsFileDialog(true);
  Form1& f = *form;
  // A folder with a file for every filter the dialogs are opened with.
  const QString folder = support::TestFolder() + QStringLiteral("/files");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const char* name : {"a.bmp", "a.cur", "a.txt"}) {
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  support::OpenDialogOn(f, item.section, item.page);
  forms::Label& label = item.label(f);
  ASSERT_TRUE(label.Visible());
  const QPoint first = f.Widget()->mapToGlobal(input->WindowPoint(label, std::nullopt));
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPoint secondAt = first + QPoint(second.farther ? hints->mouseDoubleClickDistance() + 3 : 0, 0);

  bool pressed = false;
  DialogState before, after;
  support::WhenShown<QDialog>([&](QDialog& dialog) {
    if (pressed) return;
    // The press's target, and its point in that widget: the folder's first
    // file, or a basic colour away from the one shown.
    QWidget* target = nullptr;
    QPoint point;
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      if (files->directory().absolutePath() != folder) {
        files->setDirectory(folder);
      }
      QAbstractItemView* view = FolderView(*files);
      if (!view) return;
      const QModelIndex firstFile = view->model()->index(0, 0, view->rootIndex());
      if (!firstFile.isValid()) return;  // the folder is still being read
      target = view->viewport();
      point = view->visualRect(firstFile).center();
    } else if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
      target = BasicColours(*colours);
      if (!target) return;
      point = QPoint(target->width() * 3 / 12, target->height() * 3 / 16);  // the second row's second cell
    }
    if (!target) return;
    // The window manager puts the dialog where its target lies under the
    // second press.
    dialog.move(dialog.pos() + secondAt - target->mapToGlobal(point));
    QCoreApplication::processEvents();
    EXPECT_EQ(target->mapToGlobal(point), secondAt) << "the dialog lies under the pointer";
    before = StateOf(dialog);
    pressed = true;

    QWindow* window = dialog.windowHandle();
    // QTest stands its clock still between the first click's release and
    // this press, as a quick hand does; the later press comes after the
    // double-click time.
    if (second.later) QTest::lastMouseTimestamp += hints->mouseDoubleClickInterval();
    const QPoint local = window->mapFromGlobal(secondAt);
    QTest::mousePress(window, Qt::LeftButton, {}, local);
    QTest::mouseRelease(window, Qt::LeftButton, {}, local);
    QCoreApplication::processEvents();
    after = StateOf(dialog);
    dialog.reject();
  });
  input->Click(label);
  ASSERT_TRUE(pressed) << "no dialog came up for the click";
  if (second.acts) {
    EXPECT_NE(after, before) << "a press of its own selects what lies under it";
    if (!item.colourDialog) {
      EXPECT_FALSE(after.selection.isEmpty()) << "the press selects the file under it";
    }
  } else {
    EXPECT_EQ(after.folder, before.folder);
    EXPECT_EQ(after.selection, before.selection);
    EXPECT_EQ(after.colour, before.colour);
    EXPECT_EQ(after.keyboard, before.keyboard) << "the keyboard stays where the dialog put it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, DoubleClickOpeningADialog,
    testing::Combine(
        testing::Values(Item{"Stretched", 1, 1, [](Form1& f) -> forms::Label& { return f.Label7; }, false},
                        Item{"SlideShowStart", 1, 1, [](Form1& f) -> forms::Label& { return f.Label51; }, false},
                        Item{"BackgroundColour", 1, 1, [](Form1& f) -> forms::Label& { return f.Label11; }, true},
                        Item{"MousePointer", 1, 1, [](Form1& f) -> forms::Label& { return f.Label12; }, false},
                        Item{"TextFile", 3, 2, [](Form1& f) -> forms::Label& { return f.Label16; }, false}),
        testing::Values(Second{"InTimeKeptStill", false, false, false},
                        Second{"AfterTheDoubleClickTime", true, false, true},
                        Second{"BeyondTheDoubleClickDistance", false, true, true})),
    [](const testing::TestParamInfo<std::tuple<Item, Second>>& row) {
      return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
    });

}  // namespace
}  // namespace appearancetest
