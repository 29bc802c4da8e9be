// A clipboard text read to its end, opened with the mouse as the user opens
// it: the window shows every character of the text and nothing more, and
// the counter of the text ends at the text's own length. The copy on disk
// still ends with the line break the program adds to it.

#include <QFile>

#include "ReadingWindow.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {
namespace {

class ClipboardText : public ReadingWindow {};

TEST_F(ClipboardText, IsReadToItsOwnLastCharacterAndCountedSo) {
  const QString text = QStringLiteral(
      "Мальчик долго читал книгу.\r\n"
      "Он читал её весь вечер, а потом ещё и ночь.\r\n"
      "\r\n"
      "Утром он проснулся рано и снова сел за книгу: «Что же было дальше?»\r\n"
      "Последняя строка без перевода строки");
  const QString itemRow = QStringLiteral("Количество символов прочитанных в этом тексте  >  ");
  const double readBefore = 100;  // read in this run before the text

  // The counters are on page 3.4, which a file read before shows.
  OpenReadingControl();
  ClickOpenItem(Fixture(QStringLiteral("short.txt")));
  input->Click(F().Label16);
  ASSERT_FALSE(R().TextOpen);
  R().CharsReadTotal = readBefore;

  services.clipboard.text = text;
  ASSERT_EQ(F().Label9.Caption(), QStringLiteral("Из буфера обмена"));
  input->Click(F().Label9);
  input->Click(F().Label16);
  ASSERT_TRUE(R().TextOpen);
  ASSERT_EQ(R().TextDisplayName, QStringLiteral("Текст из буфера обмена"));

  QFile copy(F().shell.SystemFolder() + QStringLiteral("/ClipBoard"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), (text + QStringLiteral("\r\n")).toUtf8()) << "the copy keeps its line end";

  ShowReadingPage(4);
  QString shown;
  for (int tick = 0; tick < 100 && R().TextOpen; ++tick) {
    Tick();
    shown += F().Label19.Caption();
  }
  ASSERT_FALSE(R().TextOpen) << "the text came to its end";
  EXPECT_EQ(F().Label7.Caption(), itemRow + QString::number(text.size())) << "the row as the last window left it";
  EXPECT_EQ(shown, text);
  EXPECT_EQ(R().CharsReadInText, text.size());
  EXPECT_EQ(R().CharsReadTotal, readBefore + text.size());
  EXPECT_EQ(F().panel.NoticeCode[3], QStringLiteral("1302_SR"));
  // The page shown again.
  ShowReadingPage(4);
  EXPECT_EQ(F().Label7.Caption(), itemRow + QString::number(text.size()));
}

}  // namespace
}  // namespace readingtest
