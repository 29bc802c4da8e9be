// The real dialogs, answered the way a user would: a timer finds the modal
// dialog once it is up, checks what it offers and closes it.

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

#include "FileDialogAnswer.h"
#include "TestFolders.h"
#include "WhenShown.h"
#include "platform/DialogSettingsPlace.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtFontDialog.h"

namespace platform {
namespace {

using support::TypeIntoFileDialog;
using support::WhenShown;

// Leaves an empty file at the relative path under the test's folder and returns its full path. The
// parent folders come first because QFile::open creates none; a file already there is emptied, and
// the QFile closes itself on return.
QString MakeFile(const QString& relative) {
  const QString path = QDir(support::TestFolder()).filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  return path;
}

// One QtFileDialog serves both calls, since the folder it remembers from the first is what the
// second looks for. Each answer is set up with WhenShown before GetOpenFileName, which does not
// return until its dialog has closed.
TEST(QtFileDialog, OffersTitleFiltersAndStartAndRemembersTheLastFolder) {
  const QString chosen = MakeFile(QStringLiteral("texts/book.txt"));
  const QString other = MakeFile(QStringLiteral("other/x.txt"));
  QtFileDialog files;
  // The request separates patterns with semicolons, while Qt's name filters take spaces:
  // "*.cur;*.ani" has to reach the dialog as "Курсоры (*.cur *.ani)".
  const OpenFileRequest request{QStringLiteral("Открыть текст"),
                                {{QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")},
                                 {QStringLiteral("Курсоры"), QStringLiteral("*.cur;*.ani")}},
                                QFileInfo(other).absolutePath()};

  QString title, folder;
  QStringList filters;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    filters = dialog.nameFilters();
    folder = dialog.directory().absolutePath();
    TypeIntoFileDialog(dialog, chosen);
  });
  EXPECT_EQ(files.GetOpenFileName(request), chosen);
  EXPECT_EQ(title, request.title);
  EXPECT_EQ(filters, (QStringList{QStringLiteral("Текстовые файлы (*.txt)"), QStringLiteral("Курсоры (*.cur *.ani)")}));
  EXPECT_EQ(folder, QFileInfo(other).absolutePath());

  // Without an initial path the start falls back on the folder of the last chosen file. The first
  // dialog opened in "other" but its answer lay in "texts", so finding "texts" here shows that the
  // choice is remembered and not the folder offered.
  OpenFileRequest again = request;
  again.initialPath.clear();
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    folder = dialog.directory().absolutePath();
    dialog.reject();
  });
  EXPECT_EQ(files.GetOpenFileName(again), std::nullopt);
  EXPECT_EQ(folder, QFileInfo(chosen).absolutePath());
}

// Checks the rule for the starting place on its own, with no dialog opened. A path that exists
// comes back as it is; a missing one is cut back to the nearest folder that exists, so
// "texts/a/b/gone.txt" passes over "b" and "a" and ends at "texts". The last folder counts when
// nothing is offered, and with neither the result is an empty string.
TEST(QtFileDialog, StartsAtTheOfferedFileOrWhereItStood) {
  const QString book = MakeFile(QStringLiteral("texts/book.txt"));
  const QString texts = QFileInfo(book).absolutePath();
  const QString last = MakeFile(QStringLiteral("last/x.txt"));
  const QString lastFolder = QFileInfo(last).absolutePath();
  const struct {
    const char* what;
    QString offered;
    QString lastFolder;
    QString start;
  } cases[] = {
      {"a file: itself, to be selected", book, lastFolder, book},
      {"a folder", texts, lastFolder, texts},
      {"a file removed since: its folder", texts + QStringLiteral("/gone.txt"), lastFolder, texts},
      {"a whole branch removed: the folder above it", texts + QStringLiteral("/a/b/gone.txt"), lastFolder, texts},
      {"nothing offered: the last folder", QString(), lastFolder, lastFolder},
      {"nothing at all: the dialog's own choice", QString(), QString(), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OpenDialogStart(c.offered, c.lastFolder), c.start);
  }
}

TEST(QtFileDialog, AnOfferedFileIsSelectedInItsFolder) {
  const QString book = MakeFile(QStringLiteral("texts/book.txt"));
  // A second file that passes the same filter, so that the selection shows which file was offered
  // and not merely which one was there.
  MakeFile(QStringLiteral("texts/other.txt"));
  QtFileDialog files;
  const OpenFileRequest request{
      QStringLiteral("Ладовир 2"), {{QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")}}, book};
  QString folder;
  QStringList selected;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    folder = dialog.directory().absolutePath();
    selected = dialog.selectedFiles();
    // QFileDialog makes accept() protected while QDialog has it public. The call through the base
    // still runs QFileDialog's own version, as accept() is virtual.
    static_cast<QDialog&>(dialog).accept();  // the user presses Open at once
  });
  EXPECT_EQ(files.GetOpenFileName(request), book);
  EXPECT_EQ(folder, QFileInfo(book).absolutePath());
  EXPECT_EQ(selected, QStringList{book});
}

// Everything under `folder`: files and folders alike.
QStringList WrittenUnder(const QString& folder) {
  QStringList entries;
  // Hidden takes in dot entries such as .config and .cache, where settings and caches usually
  // land; without it a stray write there would go unseen. Folders are listed too, so even an empty
  // one counts as written.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries << it.next();
  return entries;
}

// The tests of the real dialogs keep Qt's settings in a folder of their own
// process, as the program keeps them in its data folder: run with a home and
// a configuration folder of their own, they leave both as they found them.
TEST(DialogSettings, TheTestsOfTheRealDialogsLeaveTheHomeFolderAlone) {
  const QDir test(support::TestFolder());
  const QString home = test.filePath(QStringLiteral("home")), config = test.filePath(QStringLiteral("config"));
  for (const QString& folder : {home, config}) ASSERT_TRUE(QDir().mkpath(folder));

  // Runs this same test program again as a child, so that the changed environment is in place from
  // its start and this process keeps its own. The filter leaves the DialogSettings tests out;
  // otherwise the child would start a child of its own, and so on.
  QProcess tests;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  environment.remove(QStringLiteral("XDG_CACHE_HOME"));  // the tests' own main must move the caches
  tests.setProcessEnvironment(environment);
  tests.setProcessChannelMode(QProcess::MergedChannels);
  tests.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=QtFileDialog.*:QtColourDialog.*:QtFontDialog.*")});
  ASSERT_TRUE(tests.waitForFinished(120000)) << tests.errorString().toStdString();
  const QByteArray output = tests.readAll();
  EXPECT_EQ(tests.exitCode(), 0) << output.toStdString();
  // Google Test also exits with 0 when a filter matches no test, so the exit code alone would not
  // show that the dialogs' tests ran.
  EXPECT_TRUE(output.contains("QtFileDialog.") && output.contains("QtColourDialog.")) << output.toStdString();

  EXPECT_EQ(WrittenUnder(home), QStringList());
  EXPECT_EQ(WrittenUnder(config), QStringList());
}

// Qt's file and colour dialogs write their own settings (the folders
// opened, the custom colours) whenever one goes. With the real platform they
// go into the folder the program names, and before it names one nowhere: a
// program that used both has written nothing into the user's home or
// configuration folder either way.
TEST(DialogSettings, StayInTheFolderNamedAndNowhereElse) {
  const QDir test(support::TestFolder());
  const QString home = test.filePath(QStringLiteral("home")), config = test.filePath(QStringLiteral("config")),
                data = test.filePath(QStringLiteral("data")), named = test.filePath(QStringLiteral("data/dialogs"));
  // Creating data/dialogs makes data as well. The folder is therefore there in both passes, and
  // the expected list has to hold it even when no settings were written.
  for (const QString& folder : {home, config, named}) ASSERT_TRUE(QDir().mkpath(folder));
  const QString chosen = MakeFile(QStringLiteral("texts/book.txt"));

  // The pass without a folder comes first. The other one leaves its settings file in data/dialogs,
  // and in the opposite order that leftover would fail the check that nothing was written.
  for (const bool folderNamed : {false, true}) {
    SCOPED_TRACE(folderNamed ? "a folder named" : "no folder named");
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("LADOVIR_DATA_ROOT"), data);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    // The probe gets the file to choose and, in the second pass, the settings folder. It answers
    // with the chosen path on its standard output, so the two streams stay apart here: a warning
    // mixed in would spoil the comparison.
    probe.start(QStringLiteral(LADOVIR_DIALOG_SETTINGS_PROBE),
                folderNamed ? QStringList{chosen, named} : QStringList{chosen});
    ASSERT_TRUE(probe.waitForFinished(60000)) << probe.errorString().toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed(), chosen);

    EXPECT_EQ(WrittenUnder(home), QStringList());
    EXPECT_EQ(WrittenUnder(config), QStringList());
    // Written into the named folder only.
    QStringList expected{named};
    if (folderNamed) expected << named + QLatin1Char('/') + QLatin1String(DialogSettingsFileName);
    EXPECT_EQ(WrittenUnder(data), expected);
  }
  // Left by the second pass. The file dialog's group and the custom colours' key show that both
  // dialogs did save something; without them, empty home and configuration folders could simply
  // mean that nothing had been saved at all.
  QFile kept(named + QLatin1Char('/') + QLatin1String(DialogSettingsFileName));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  const QByteArray settings = kept.readAll();
  EXPECT_TRUE(settings.contains("[FileDialog]")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("customColors")) << settings.toStdString();
}

TEST(QtColourDialog, SeedsColourAndCustomColoursAndReadsThemBackOnOkOnly) {
  CustomColours custom{};
  // Gives the slots different values, so that a mixed-up order shows. Slot 5, for example, gets 6
  // times 0x00010203, which is 0x00060C12: red 12, green 0C, blue 06, as the second dialog below
  // expects it.
  for (size_t i = 0; i < custom.size(); ++i) custom[i] = static_cast<ColourValue>(0x00010203u * (i + 1));
  QtColourDialog colours;

  QColor seed;
  WhenShown<QColorDialog>([&](QColorDialog& dialog) {
    seed = dialog.currentColor();
    // Qt keeps the custom colours for the whole process and not per dialog, hence the static call.
    // The edit has to come back in slot 3 of the choice, while the caller's own block stays as it
    // was.
    QColorDialog::setCustomColor(3, QColor(0x10, 0x20, 0x30));  // the user edits a custom colour
    dialog.setCurrentColor(QColor(0, 0, 255));
    dialog.accept();
  });
  // A colour value holds red in its lowest byte, then green, then blue: 0x000080FF is red FF,
  // green 80, blue 00. On the way back the pure blue picked in the dialog becomes 0x00FF0000, and
  // the edited 10, 20, 30 becomes 0x00302010.
  const std::optional<ColourChoice> choice = colours.ChooseColour(0x000080FF, custom);
  EXPECT_EQ(seed, QColor(0xFF, 0x80, 0x00));
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->colour, 0x00FF0000u);
  CustomColours expected = custom;
  expected[3] = 0x00302010;
  EXPECT_EQ(choice->custom, expected);

  WhenShown<QColorDialog>([&](QColorDialog& dialog) {
    EXPECT_EQ(QColorDialog::customColor(5), QColor(0x12, 0x0C, 0x06));  // seeded again from the program's block
    dialog.reject();
  });
  EXPECT_EQ(colours.ChooseColour(0, custom), std::nullopt);
}

// The font picked in the dialog differs from the seed in its name, size, bold, italic and
// underline. A field carried over from the seed instead of read from the dialog would therefore
// fail its check.
TEST(QtFontDialog, SeedsTheFontAndReturnsTheChoiceOnOkOnly) {
  const FontChoice seed{QStringLiteral("Liberation Serif"), 14, true, true, false};
  QtFontDialog fonts;

  QFont offered;
  WhenShown<QFontDialog>([&](QFontDialog& dialog) {
    offered = dialog.currentFont();
    QFont next(QStringLiteral("Liberation Sans"));
    next.setPointSizeF(9);
    next.setUnderline(true);
    dialog.setCurrentFont(next);
    dialog.accept();
  });
  const std::optional<FontChoice> choice = fonts.ChooseFont(seed);
  EXPECT_EQ(offered.family(), seed.name);
  EXPECT_EQ(offered.pointSizeF(), 14);
  EXPECT_TRUE(offered.bold());
  EXPECT_TRUE(offered.italic());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->name, QStringLiteral("Liberation Sans"));
  EXPECT_EQ(choice->size, 9);
  EXPECT_FALSE(choice->bold);
  EXPECT_FALSE(choice->italic);
  EXPECT_TRUE(choice->underline);

  WhenShown<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(fonts.ChooseFont(seed), std::nullopt);
}

// The dialog speaks Russian, as the program runs it: a face drawn normal or
// italic opens on its own style, not on the first style of the face's list
// (which is "Bold").
TEST(QtFontDialog, InRussianTheSeedOpensOnTheStyleItIsDrawnIn) {
  QTranslator russian;
  // Loads Qt's own Russian texts from the folder of the Qt in use. If they are not installed the
  // test fails here, as an untranslated dialog would prove nothing about the Russian one.
  ASSERT_TRUE(russian.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  QCoreApplication::installTranslator(&russian);
  struct Case {
    const char* name;
    bool bold, italic;
  };
  // The rows cover the four mixes of bold and italic, the plain one with two faces. The plain and
  // italic rows are those that would show a dialog falling back on "Bold".
  const Case cases[] = {{"Microsoft Sans Serif", false, false},
                        {"Liberation Sans", false, false},
                        {"Liberation Serif", false, true},
                        {"Liberation Sans", true, false},
                        {"Liberation Mono", true, true}};
  QtFontDialog fonts;
  for (const Case& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1 bold %2 italic %3").arg(QLatin1String(c.name)).arg(c.bold).arg(c.italic).toStdString());
    QFont offered;
    QString styleShown;
    WhenShown<QFontDialog>([&](QFontDialog& dialog) {
      offered = dialog.currentFont();
      // The style list: the second list view of the dialog, after the faces.
      const QList<QListView*> lists = dialog.findChildren<QListView*>();
      // Guards the index on the next line: with fewer than two lists there is no style list to
      // read.
      ASSERT_GE(lists.size(), 2);
      styleShown = lists[1]->currentIndex().data().toString();
      dialog.reject();
    });
    EXPECT_EQ(fonts.ChooseFont(FontChoice{QString::fromLatin1(c.name), 11.25, c.bold, c.italic, false}), std::nullopt);
    EXPECT_EQ(offered.bold(), c.bold) << styleShown.toStdString();
    EXPECT_EQ(offered.italic(), c.italic) << styleShown.toStdString();
    // The font and the list are checked apart, since the list could show another style than the
    // font has. The check counts on English style names under the Russian texts too; "Bold Italic"
    // counts as bold.
    EXPECT_EQ(styleShown.contains(QStringLiteral("Bold")), c.bold) << styleShown.toStdString();
  }
  // The translator lives on this function's stack and the application does not own it. Taken out
  // here, it leaves later tests in the same process with Qt's untranslated texts.
  QCoreApplication::removeTranslator(&russian);
}

}  // namespace
}  // namespace platform
