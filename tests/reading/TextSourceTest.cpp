// Choosing and opening a text: the file dialog, the clipboard copy, the
// size and name values, a file that cannot be opened, and a source chosen
// while a text is being read.

#include <QFile>

#include "ReadingFixture.h"
#include "ReadingProbe.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {
namespace {

// Drives the source items and the open item by their handler names and checks what the reading
// holds afterwards: the open mark, the name and size texts, the timers and the text window.
// OpenMenu1316TMN2 both opens and closes, so running it while a text is open closes that text. A
// path has to be given to the file dialog before the item runs, while a clipboard text is first
// copied to a file in the system folder and read from there. Ticks are made by hand: one shows the
// next window, and the one after the last window closes the text and leaves a notice.
class TextSource : public ReadingFixture {};

TEST_F(TextSource, OpeningAFileAsksForATextFileAndSetsItsValues) {
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  ASSERT_EQ(services.fileDialog.requests.size(), 1);
  const auto& request = services.fileDialog.requests.front();
  ASSERT_EQ(request.filters.size(), 1);
  EXPECT_EQ(request.filters.front().description, QStringLiteral("Текстовые файлы"));
  EXPECT_EQ(request.filters.front().patterns, QStringLiteral("*.txt"));
  EXPECT_TRUE(R().TextOpen);
  EXPECT_TRUE(R().FileEverOpened);
  EXPECT_EQ(ReadingProbe::ReaderFileNumber(R()), 1);
  EXPECT_EQ(R().TextDisplayName, QStringLiteral("Вечер"));
  // The bytes are counted, not the characters: 40 Cyrillic letters of two bytes each in UTF-8,
  // plus 13 blanks, full stops and line-end characters of one byte, make 93.
  EXPECT_EQ(R().TextSizeBytesText.AsText(), QStringLiteral("93 Б"));
  EXPECT_EQ(R().TextLength.AsText(), QStringLiteral("93 Б"));
  EXPECT_TRUE(TimersRun());
  // Centred in the free area beside the panel.
  const double panel = F().Picture1.Width();
  // The free area runs from panel + 240 to Width - 120, hence the 360. With a Width of 12000, a
  // panel of 3000 and a label of 2640, 6000 twips are left over, so Left is 3000 + 3240 = 6240.
  EXPECT_DOUBLE_EQ(F().Label19.Left(), (F().Width() - panel - 360 - F().Label19.Width()) / 2 + panel + 240);
  EXPECT_DOUBLE_EQ(F().Label19.Top(), (F().Height() - F().Label19.Height()) / 2);
  // Page 3.4 shows the size text.
  ShowReadingPage(4);
  EXPECT_EQ(F().Label21.Caption(), QStringLiteral("Свойства выбранного файла  -  размер  >  93 Б"));
}

TEST_F(TextSource, SizeValuesOfALargerFile) {
  const QString path = support::TestFolder() + QStringLiteral("/big.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // One byte over 1024: the short size changes to КБ without being rounded up to 2, while the byte
  // text keeps the exact count.
  file.write(QByteArray(1025, 'a'));
  file.close();
  OpenFile(path);
  EXPECT_EQ(R().TextLength.AsText(), QStringLiteral("1 КБ"));
  EXPECT_EQ(R().TextSizeBytesText.AsText(), QStringLiteral("1025 Б"));
}

TEST_F(TextSource, CancellingTheDialogChangesNothing) {
  services.fileDialog.Cancel();
  Run("OpenMenu1316TMN2");
  EXPECT_FALSE(R().TextOpen);
  EXPECT_FALSE(R().FileEverOpened);
  EXPECT_FALSE(TimersRun());
  EXPECT_FALSE(F().Label19.Visible());
}

TEST_F(TextSource, AFileThatCannotBeOpenedStaysClosedAndIsReported) {
  // A text is opened and closed first so that the name and size hold values for the failed opening
  // to leave alone.
  OpenFile(Fixture(QStringLiteral("short.txt")));
  Run("OpenMenu1316TMN2");  // closed again
  ShowReadingPage(2);
  OpenFile(support::TestFolder() + QStringLiteral("/пропал.txt"));
  EXPECT_FALSE(R().TextOpen);
  EXPECT_FALSE(TimersRun());
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
  EXPECT_EQ(F().Label27.Caption(), QStringLiteral("Не удалось открыть файл"));
  EXPECT_EQ(F().Label27.ToolTipText(), QStringLiteral("пропал.txt"));
  EXPECT_EQ(F().panel.CurrentSectionHeader, &F().Picture4);
  EXPECT_EQ(F().panel.CurrentNoticeArrow, &F().Picture32);
  // The last text's values stay.
  EXPECT_EQ(R().TextDisplayName, QStringLiteral("Short"));
  EXPECT_EQ(R().TextLength.AsText(), QStringLiteral("15 Б"));
  // Nothing is reported as a finished reading.
  Tick();
  EXPECT_NE(F().Label27.Caption(), QStringLiteral("Чтение текста окончено  ..."));
}

TEST_F(TextSource, ClipboardTextIsCopiedWithEveryCharacterAndRead) {
  // Twelve characters, but 13 units in the QString because the emoji is a surrogate pair, and 24
  // bytes in UTF-8; with its line end the copy has 26.
  const QString text = QStringLiteral("Кот 😀 спит ∞");
  OpenClipboard(text);
  ASSERT_TRUE(R().TextOpen);
  EXPECT_EQ(ReadingProbe::ReaderFileNumber(R()), 2);
  EXPECT_EQ(R().TextDisplayName, QStringLiteral("Текст из буфера обмена"));
  QFile copy(F().shell.SystemFolder() + QStringLiteral("/ClipBoard"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray bytes = copy.readAll();
  EXPECT_EQ(bytes, (text + QStringLiteral("\r\n")).toUtf8());
  EXPECT_EQ(R().TextLength.AsLong(), bytes.size());
  EXPECT_EQ(services.fileDialog.requests.size(), 0);
  Tick();
  // The copy's line end is not the text's: neither shown nor counted.
  EXPECT_EQ(F().Label19.Caption(), text);
  EXPECT_EQ(R().CharsReadInText, 12);  // characters, the emoji one of them
  Tick();
  EXPECT_FALSE(R().TextOpen);
  EXPECT_EQ(F().panel.NoticeCode[3], QStringLiteral("1302_SR"));
}

TEST_F(TextSource, ASecondClipboardTextIsReadFromItsStart) {
  OpenClipboard(QStringLiteral("первый текст"));
  Tick();
  // Needed before the second text: with the first still open, the open item inside OpenClipboard
  // would close it instead of opening the new one.
  Run("OpenMenu1316TMN2");
  OpenClipboard(QStringLiteral("второй"));
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("второй"));
}

TEST_F(TextSource, ASourceChosenWhileReadingAppliesToTheNextOpening) {
  ShowReadingPage(2);
  SetChars(15);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  Tick();
  services.clipboard.text = QStringLiteral("буфер");
  Run("OpenMenu1309TMN2");
  EXPECT_EQ(R().TextSource, 3);
  EXPECT_EQ(F().Label9.ForeColor(), static_cast<forms::Colour>(F().dialog.SupMenuHighlightColor.AsLong()));
  EXPECT_EQ(F().Label7.ForeColor(), F().Frame1.ForeColor());
  EXPECT_EQ(R().TextDisplayName, QStringLiteral("Вечер"));
  Tick();
  // The first window ended after "Мальчик долго ", as the fifteenth character falls inside the
  // next word. The next fifteen run over the line end into "Он", and the last blank among them is
  // the one after "читал".
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral("читал "));
  // Blank sources open nothing.
  Run("OpenMenu1316TMN2");
  Run("OpenMenu1308TMN2");
  // The run before the source was changed closed the text being read, so this one is a real
  // attempt to open.
  Run("OpenMenu1316TMN2");
  EXPECT_FALSE(R().TextOpen);
}

TEST_F(TextSource, ASourceItemWithdrawsTheEndOfTextNotice) {
  OpenFile(Fixture(QStringLiteral("short.txt")));
  Tick();
  Tick();
  ASSERT_EQ(F().panel.NoticeCode[3], QStringLiteral("1302_SR"));
  // Shown by hand so that the check below has a visible arrow for the source item to hide.
  F().Picture32.SetVisible(true);
  Run("OpenMenu1307TMN2");
  EXPECT_FALSE(F().Picture32.Visible());
}

}  // namespace
}  // namespace readingtest
