// Text boxes: KeyPress with the key's code (0 swallows the key), Change on
// the user's and the program's edits but not for the same text, selection,
// PasswordChar, focus.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FormFixture.h"

namespace formstest {
namespace {

// Drives text boxes with typed keys, clicks and direct calls, then compares what their handlers
// logged with what the box and its Qt widget hold. SetUp puts a one-line box on the form, and its
// Change and KeyPress handlers write to the shared log, so the order of the log lines is the order
// of the events. Tests that need several lines add a box of their own. Typed keys go to whatever
// has the focus, so a test gives a box the focus before it types.
class TextBoxes : public FormTest {
 protected:
  void SetUp() override {
    name = &form->Add<forms::TextBox>(QStringLiteral("Text2"), *form);
    name->Move(300, 300, 3000, 315);
    name->Change = [this] { log.Add(QStringLiteral("Change ") + name->Text()); };
    name->KeyPress = [this](int& key) { log.Add(QStringLiteral("KeyPress %1").arg(key)); };
  }
  forms::TextBox* name = nullptr;
};

TEST_F(TextBoxes, TypingRaisesKeyPressAndChangePerCharacter) {
  Input();
  name->SetFocus();
  Input().Type(QStringLiteral("Юл"));
  Input().Key(Qt::Key_Return, QStringLiteral("\r"));
  // The codes are UTF-16 values: Ю is U+042E, 1070, and л is U+043B, 1083. KeyPress comes before
  // Change, since a handler may still drop the key. Return gives KeyPress 13 but no Change, as it
  // leaves the text of a one-line box as it was.
  EXPECT_EQ(log.lines,
            (QStringList{QStringLiteral("KeyPress 1070"), QStringLiteral("Change Ю"), QStringLiteral("KeyPress 1083"),
                         QStringLiteral("Change Юл"), QStringLiteral("KeyPress 13")}));
  EXPECT_EQ(name->Text(), QStringLiteral("Юл"));
}

TEST_F(TextBoxes, AKeyPressHandlerCanSwallowTheKey) {
  name->KeyPress = [this](int& key) {
    log.Add(QStringLiteral("KeyPress %1").arg(key));
    // The key comes by reference, so this assignment is what the box sees after the handler
    // returns.
    if (key == ' ') key = 0;
  };
  Input();
  name->SetFocus();
  Input().Type(QStringLiteral("а б"));
  EXPECT_EQ(name->Text(), QStringLiteral("аб"));
  // Three keys log three KeyPress lines, so the Change lines are counted apart: one for "а" and
  // one for "аб", none for the space.
  EXPECT_EQ(log.lines.filter(QStringLiteral("Change")).size(), 2);
}

TEST_F(TextBoxes, EveryButtonReachesAMultiLineBoxOnce) {
  auto& report = form->Add<forms::TextBox>(QStringLiteral("Text1"), *form, true);
  report.Move(300, 1000, 3000, 2000);
  report.SetText(QStringLiteral("\rстрока 1\rстрока 2"));
  log.Watch(report);
  // A QPlainTextEdit takes the mouse through its inner viewport, so one press could be reported
  // for both widgets. The exact list below fails on a doubled event, and it has Click after the
  // left button only.
  for (const int button : {forms::LeftButton, forms::RightButton, forms::MiddleButton}) Input().Click(report, button);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Text1:MouseDown1"), QStringLiteral("Text1:MouseUp1"),
                                    QStringLiteral("Text1:Click"), QStringLiteral("Text1:MouseDown2"),
                                    QStringLiteral("Text1:MouseUp2"), QStringLiteral("Text1:MouseDown4"),
                                    QStringLiteral("Text1:MouseUp4")}));
}

TEST_F(TextBoxes, CodeEditsRaiseChangeOnlyForANewText) {
  name->SetText(QStringLiteral("Пользователь"));
  name->SetText(QStringLiteral("Пользователь"));
  name->SetText(QString());
  // Three calls give two lines: the repeated text is silent, and emptying the box logs "Change "
  // with nothing after the space.
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Change Пользователь"), QStringLiteral("Change ")}));
}

TEST_F(TextBoxes, AChangeHandlerThatPutsTheTextBackEnds) {
  // The report box undoes every edit by setting its text back.
  auto& report = form->Add<forms::TextBox>(QStringLiteral("Text1"), *form, true);
  report.Move(300, 1000, 3000, 2000);
  const QString kept = QStringLiteral("\rстрока 1\rстрока 2");
  int changes = 0;
  // The handler calls SetText from inside Change, so it ends only because setting an equal text
  // raises nothing.
  report.Change = [&] {
    ++changes;
    report.SetText(kept);
  };
  report.SetText(kept);
  Input();
  report.SetFocus();
  Input().Type(QStringLiteral("x"));
  EXPECT_EQ(report.Text(), kept);
  // The first SetText raises one Change, the typed x a second and putting the text back a third;
  // the nested calls with the same text add none.
  EXPECT_LE(changes, 3);
  // Text() returns the lone \r it was given, while the widget holds the same breaks as \n.
  EXPECT_EQ(static_cast<QPlainTextEdit*>(report.Widget())->toPlainText(), QStringLiteral("\nстрока 1\nстрока 2"));
}

TEST_F(TextBoxes, SelectionAndPasswordAndLock) {
  name->SetText(QStringLiteral("секрет"));
  name->SetSelStart(0);
  name->SetSelLength(6);
  EXPECT_EQ(name->SelLength(), 6);
  EXPECT_EQ(name->SelText(), QStringLiteral("секрет"));

  name->SetPasswordChar(QStringLiteral("*"));
  // A one-line box is a QLineEdit underneath. The password character changes only what is
  // displayed, so Text() still gives the real text.
  EXPECT_EQ(static_cast<QLineEdit*>(name->Widget())->echoMode(), QLineEdit::Password);
  EXPECT_EQ(name->Text(), QStringLiteral("секрет"));

  name->SetLocked(true);
  Input();
  name->SetFocus();
  Input().Type(QStringLiteral("x"));
  EXPECT_EQ(name->Text(), QStringLiteral("секрет"));
}

TEST_F(TextBoxes, MultiLineSelectionCountsCharacters) {
  auto& report = form->Add<forms::TextBox>(QStringLiteral("Text1"), *form, true);
  report.SetText(QStringLiteral("ab\r\nвг"));
  report.SetSelStart(0);
  // The line break counts as one position although SelText gives it as \r\n: a, b, the break, в
  // and г make 5, while the returned string has 6 characters.
  report.SetSelLength(5);
  EXPECT_EQ(report.SelText(), QStringLiteral("ab\r\nвг"));
}

TEST_F(TextBoxes, DisabledBoxTakesNoKeysAndFocusMoves) {
  auto& other = form->Add<forms::TextBox>(QStringLiteral("Text3"), *form);
  other.Move(300, 900, 3000, 315);
  Input();
  name->SetFocus();
  EXPECT_TRUE(name->HasFocus());
  other.SetFocus();
  EXPECT_TRUE(other.HasFocus());
  EXPECT_FALSE(name->HasFocus());
  other.SetEnabled(false);
  Input().Type(QStringLiteral("z"));
  EXPECT_TRUE(other.Text().isEmpty());
}

// A box that disappears, by itself or with its frame, leaves the keyboard
// with the window: keys typed afterwards reach no box.
TEST_F(TextBoxes, AHiddenBoxGivesTheKeyboardBackToTheWindow) {
  auto& frame = form->Add<forms::Frame>(QStringLiteral("Frame1"), *form);
  frame.Move(300, 1200, 4000, 1500);
  auto& inner = form->Add<forms::TextBox>(QStringLiteral("Text3"), frame);
  inner.Move(120, 300, 3000, 315);
  // A prefix of its own tells a key that strays into this box from one that strays into Text2.
  inner.KeyPress = [this](int& key) { log.Add(QStringLiteral("Inner %1").arg(key)); };
  Input();
  const struct {
    const char* what;
    forms::TextBox* box;
    forms::Control* hidden;
  } cases[] = {{"the box itself", name, name}, {"the frame around it", &inner, &frame}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.lines.clear();
    c.box->SetFocus();
    ASSERT_TRUE(c.box->HasFocus());
    c.hidden->SetVisible(false);
    EXPECT_FALSE(c.box->HasFocus());
    // Qt by itself tends to pass the focus of a hidden widget on to the next one that can take it,
    // here the other box. The typed z would then show up in the log as a KeyPress or Inner line.
    EXPECT_EQ(QApplication::focusWidget(), form->Widget());
    Input().Type(QStringLiteral("z"));
    EXPECT_TRUE(c.box->Text().isEmpty());
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('|')).toStdString();
    // Shown again so that in the next row this box is there to catch a stray key.
    c.hidden->SetVisible(true);
  }
}

TEST_F(TextBoxes, APressOnTheBareWindowTakesTheKeyboardFromABox) {
  Input().Click(*name);
  ASSERT_TRUE(name->HasFocus());
  Input().Type(QStringLiteral("a"));
  ASSERT_EQ(name->Text(), QStringLiteral("a"));
  // Makes sure the point is bare form: the box spans 300 to 3300 across and 300 to 615 down, so
  // 6000, 6000 lies well outside it.
  ASSERT_EQ(&form->ControlAt(Input().WindowPoint(*form, QPointF(6000, 6000))), form.get());
  Input().Click(*form, forms::LeftButton, QPointF(6000, 6000));
  EXPECT_FALSE(name->HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), form->Widget());
  Input().Type(QStringLiteral("b"));
  EXPECT_EQ(name->Text(), QStringLiteral("a"));
  // A press on the box gives it the keyboard again.
  Input().Click(*name);
  EXPECT_TRUE(name->HasFocus());
}

}  // namespace
}  // namespace formstest
