// The open-file dialog offers the file chosen last: the program keeps one
// open-file record for the run, and a cancelled dialog leaves it as it was.

#include <QDir>

#include "ReadingWindow.h"

namespace readingtest {
namespace {

class OpenFileRecord : public ReadingWindow {
 protected:
  // The text that is being read closed with the item that opened it.
  void ClickCloseItem() {
    ASSERT_EQ(F().Label16.Caption(), QStringLiteral("Закрыть читаемый файл"));
    input->Click(F().Label16);
    ASSERT_FALSE(R().TextOpen);
  }
  QString OfferedAt(int opening) { return services.fileDialog.requests.at(opening).initialPath; }
};

TEST_F(OpenFileRecord, EveryOpeningOffersTheFileChosenLast) {
  const QString evening = Fixture(QStringLiteral("вечер.txt"));
  const QString shortText = Fixture(QStringLiteral("short.txt"));
  OpenReadingControl();

  ClickOpenItem(evening);
  ASSERT_TRUE(R().TextOpen);
  ClickCloseItem();

  services.fileDialog.Cancel();
  input->Click(F().Label16);
  ASSERT_FALSE(R().TextOpen);

  ClickOpenItem(shortText);
  ASSERT_EQ(R().TextDisplayName, QStringLiteral("Short"));
  ClickCloseItem();

  ClickOpenItem(evening);
  ASSERT_EQ(services.fileDialog.requests.size(), 4);
  EXPECT_EQ(OfferedAt(0), QDir::homePath()) << "nothing chosen yet in this run";
  EXPECT_EQ(OfferedAt(1), evening);
  EXPECT_EQ(OfferedAt(2), evening) << "the cancelled dialog kept the path";
  EXPECT_EQ(OfferedAt(3), shortText);
  for (const auto& request : services.fileDialog.requests) EXPECT_EQ(request.title, QStringLiteral("Ладовир 2"));
}

}  // namespace
}  // namespace readingtest
