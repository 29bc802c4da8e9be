// The hot keys right after one of the program's dialogs has closed, on an X
// server without a window manager (a kiosk's): no manager gives the keyboard
// back to the main window there, so the window takes it back itself, and
// Escape ends the program without a click on the window first. The program
// is the probe (probe/DesktopPointerProbe.cpp); the dialog is answered and
// the keys pressed through the X server, as a keyboard presses them.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "OwnXServer.h"
#include "ProbeProgram.h"
#include "TestFolders.h"
#include "XKeyboard.h"

namespace {

struct DialogCase {
  const char* name;
  // The clicks on page items that lead to the dialog, as the probe's
  // "click <section> <page> <control>"; the last opens it.
  QStringList clicks;
  const char* className;
  // Accepted with a text file's path typed into it and Return; else
  // cancelled with Escape.
  bool acceptText;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class KeyboardAfterDialog : public testing::TestWithParam<DialogCase> {
 protected:
  void SetUp() override { ASSERT_FALSE(server.Display().isEmpty()) << server.Error().toStdString(); }

  // The next line of the probe that starts with `word`, or empty after a
  // minute or once it has ended.
  static QString AnswerStartingWith(shelltest::ProbeProgram& probe, const QString& word) {
    for (QString line = probe.Answer(); !line.isEmpty(); line = probe.Answer())
      if (line.startsWith(word)) return line;
    return {};
  }

  static QString TextFile() {
    const QString path = support::TestFolder() + QStringLiteral("/text.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write("Text to read, a line of it.\r\n");
    return path;
  }

  // No window manager: the X server alone decides who has the keyboard.
  support::OwnXServer server;
};

TEST_P(KeyboardAfterDialog, EscapeEndsTheProgramWithoutAClick) {
  const DialogCase& row = GetParam();
  const QString text = TextFile();
  ASSERT_FALSE(text.isEmpty());
  shelltest::ProbeProgram probe({server.Display(), {}, {}, {}});
  ASSERT_TRUE(probe.Answer().startsWith(QStringLiteral("ready"))) << "the program came up";
  support::XKeyboard keyboard(server.Display());
  ASSERT_TRUE(keyboard.Open());

  for (qsizetype i = 0; i + 1 < row.clicks.size(); ++i)
    ASSERT_TRUE(probe.Send(QStringLiteral("click ") + row.clicks[i]).startsWith(QStringLiteral("ok")));
  probe.Tell(QStringLiteral("click ") + row.clicks.back());
  ASSERT_EQ(AnswerStartingWith(probe, QStringLiteral("dialog")),
            QStringLiteral("dialog ") + QLatin1String(row.className))
      << "the dialog came up with the keyboard";

  if (row.acceptText) {
    ASSERT_TRUE(keyboard.Type(text)) << "the path " << text.toStdString() << " can be typed";
    ASSERT_TRUE(keyboard.Key(XK_Return));
  } else {
    ASSERT_TRUE(keyboard.Key(XK_Escape));
  }
  const QString closed = QStringLiteral("closed %1 %2").arg(QLatin1String(row.className)).arg(row.acceptText ? 1 : 0);
  ASSERT_EQ(AnswerStartingWith(probe, QStringLiteral("closed")), closed);
  ASSERT_TRUE(AnswerStartingWith(probe, QStringLiteral("ok")).startsWith(QStringLiteral("ok")))
      << "the click's work went on after the dialog";

  ASSERT_TRUE(keyboard.Key(XK_Escape));
  EXPECT_TRUE(probe.EndsWithin(30000)) << "Escape ended the program with no click after the " << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, KeyboardAfterDialog,
    testing::Values(
        // "Из указанного файла", then "Открыть читаемый файл" on page 3.2
        DialogCase{
            "TextFileAccepted", {QStringLiteral("3 2 Label7"), QStringLiteral("3 2 Label16")}, "QFileDialog", true},
        // "Выбрать указатель мыши" on page 1.1
        DialogCase{"PointerFileCancelled", {QStringLiteral("1 1 Label12")}, "QFileDialog", false},
        // "Выбрать цвет фона" of the reading text on page 1.2
        DialogCase{"ColourCancelled", {QStringLiteral("1 2 Label7")}, "QColorDialog", false},
        // "Изменить шрифт букв" of the reading text on page 1.2
        DialogCase{"FontCancelled", {QStringLiteral("1 2 Label10")}, "QFontDialog", false}),
    [](const testing::TestParamInfo<DialogCase>& row) { return std::string(row.param.name); });

}  // namespace
