// Something chosen as a text that is no plain file: a pipe, a folder, a
// device, a link to a device. The open item refuses it at once with the
// notice beside section 3, the window stays free, and no empty text window
// is left reading forever.

#include <QDir>
#include <QFile>

#include "ReadingWindow.h"

namespace readingtest {
namespace {

struct NotAText {
  const char* name;
  // Makes the entry in the test's folder (or names a system one) and
  // returns its path.
  QString (*make)();
  QString shownName;  // the notice's tool tip
};

void PrintTo(const NotAText& c, std::ostream* os) { *os << c.name; }

QString InTestFolder(const char* name) { return support::TestFolder() + QLatin1Char('/') + QString::fromUtf8(name); }

QString Pipe() { return support::MakePipe(QStringLiteral("x.txt")); }
QString Folder() {
  const QString path = InTestFolder("x.txt");
  return QDir().mkdir(path) ? path : QString();
}
QString NullDevice() { return QStringLiteral("/dev/null"); }
QString LinkToZeros() { return support::MakeLinkToZeros(QStringLiteral("zero.txt")); }

class NotATextFile : public ReadingWindow, public testing::WithParamInterface<NotAText> {};

TEST_P(NotATextFile, IsRefusedWithTheNoticeAndOpensNothing) {
  const QString path = GetParam().make();
  ASSERT_FALSE(path.isEmpty());
  OpenReadingControl();
  ClickOpenItem(path);

  EXPECT_FALSE(R().TextOpen);
  EXPECT_FALSE(R().FileEverOpened);
  EXPECT_FALSE(TimersRun());
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Открыть читаемый файл"));
  EXPECT_EQ(F().Label27.Caption(), QStringLiteral("Не удалось открыть файл"));
  EXPECT_EQ(F().Label27.ToolTipText(), GetParam().shownName);
  EXPECT_FALSE(F().files.IsOpen(storage::TextFileNumber));
  // The reading's ticks find nothing to show.
  Tick();
  Tick();
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_EQ(F().Label27.Caption(), QStringLiteral("Не удалось открыть файл"));

  // The notice closed by its button and the dialog opened again (the
  // notice closed it), a real text opens as ever.
  input->Click(F().Picture38);
  OpenReadingControl();
  ClickOpenItem(Fixture(QStringLiteral("short.txt")));
  EXPECT_TRUE(R().TextOpen);
  EXPECT_EQ(R().TextDisplayName, QStringLiteral("Short"));
}

INSTANTIATE_TEST_SUITE_P(Entries, NotATextFile,
                         testing::Values(NotAText{"Pipe", Pipe, QStringLiteral("x.txt")},
                                         NotAText{"Folder", Folder, QStringLiteral("x.txt")},
                                         NotAText{"DevNull", NullDevice, QStringLiteral("null")},
                                         NotAText{"LinkToDevZero", LinkToZeros, QStringLiteral("zero.txt")}),
                         [](const testing::TestParamInfo<NotAText>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace readingtest
