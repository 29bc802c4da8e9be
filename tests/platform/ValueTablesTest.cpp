// The pure conversions behind the services: mail links, open-file filters,
// colour values, kernel versions and processor types.

#include <gtest/gtest.h>
#include <QUrl>
#include <QUrlQuery>

#include "platform/ColourValues.h"
#include "platform/FileFilters.h"
#include "platform/Launcher.h"
#include "platform/SystemInfoValues.h"

namespace platform {
namespace {

// The subject is written even when it is empty, the body only when it has text. A space becomes
// %20 and a typed plus %2B, so neither can be mistaken for the other: "50% + 1=2" gives
// 50%25%20%2B%201%3D2.
TEST(MailtoLink, EncodesSubjectAndBodySoTheyArriveAsTyped) {
  const struct {
    QString subject;
    QString body;
    QString link;
  } cases[] = {
      {QStringLiteral("a&b#c?d"), QString(), QStringLiteral("mailto:box@example.org?subject=a%26b%23c%3Fd")},
      {QStringLiteral("50% + 1=2"), QStringLiteral("x"),
       QStringLiteral("mailto:box@example.org?subject=50%25%20%2B%201%3D2&body=x")},
      {QStringLiteral("Ладовир 2"), QStringLiteral("строка 1\r\nстрока 2"),
       QStringLiteral("mailto:box@example.org?subject=%D0%9B%D0%B0%D0%B4%D0%BE%D0%B2%D0%B8%D1%80%202"
                      "&body=%D1%81%D1%82%D1%80%D0%BE%D0%BA%D0%B0%201%0D%0A"
                      "%D1%81%D1%82%D1%80%D0%BE%D0%BA%D0%B0%202")},
      {QString(), QString(), QStringLiteral("mailto:box@example.org?subject=")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject.toStdString());
    const QString link = MailtoLink(QStringLiteral("box@example.org"), c.subject, c.body);
    EXPECT_EQ(link, c.link);
    // What a mail client decodes is what the program meant.
    const QUrlQuery query(QUrl(link, QUrl::StrictMode));
    // Catches an encoding that loses text: with a raw "&" in "a&b#c?d" the subject would end after
    // "a".
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), c.subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), c.body);
    // A missing item also reads as an empty string, so the comparison above can't tell an absent
    // body from an empty one; this line does.
    EXPECT_EQ(query.hasQueryItem(QStringLiteral("body")), !c.body.isEmpty());
  }
}

// The "@" stays raw while the parts around it are percent-encoded as UTF-8, the domain included.
// The percent sign is encoded too: "a b%c" becomes a%20b%25c, and decoding it once gives the typed
// text back.
TEST(MailtoLink, EncodesTheMailboxSoTheWholeAddressArrives) {
  const struct {
    QString mailbox;
    QString link;
  } cases[] = {
      {QStringLiteral("box@example.org"), QStringLiteral("mailto:box@example.org?subject=x")},
      // "?", "&" and "#" may stand in an address; raw they would end it.
      {QStringLiteral("book?club&readers#1@example.org"),
       QStringLiteral("mailto:book%3Fclub%26readers%231@example.org?subject=x")},
      {QStringLiteral("a b%c@example.org"), QStringLiteral("mailto:a%20b%25c@example.org?subject=x")},
      {QStringLiteral("чтец@пример.рф"),
       QStringLiteral("mailto:%D1%87%D1%82%D0%B5%D1%86@%D0%BF%D1%80%D0%B8%D0%BC%D0%B5%D1%80.%D1%80%D1%84?subject=x")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mailbox.toStdString());
    const QString link = MailtoLink(c.mailbox, QStringLiteral("x"));
    EXPECT_EQ(link, c.link);
    const QUrl url(link, QUrl::StrictMode);
    // A mailto link has no host, so the whole mailbox is the URL's path. A raw "?" would cut this
    // one down to "book".
    EXPECT_EQ(url.path(QUrl::FullyDecoded), c.mailbox);
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("x"));
  }
}

// Patterns are split at semicolons, trimmed, and dropped when empty, then joined with spaces; rows
// are joined with two semicolons. So " *.txt ; ;*.log;" leaves two patterns. A row without
// patterns matches everything through "*", and an empty list gives an empty string.
TEST(QtFilterString, TurnsFilterRowsIntoQtsSyntax) {
  const struct {
    const char* what;
    QList<FileFilter> filters;
    QString expected;
  } cases[] = {
      {"one pattern",
       {{QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")}},
       QStringLiteral("Текстовые файлы (*.txt)")},
      {"several patterns",
       {{QStringLiteral("Курсоры"), QStringLiteral("*.cur;*.ani")}},
       QStringLiteral("Курсоры (*.cur *.ani)")},
      {"several rows",
       {{QStringLiteral("Графические файлы"), QStringLiteral("*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur")},
        {QStringLiteral("Все файлы"), QStringLiteral("*.*")}},
       QStringLiteral("Графические файлы (*.bmp *.dib *.gif *.jpg *.wmf *.emf *.ico *.cur);;Все файлы (*.*)")},
      {"stray spaces and separators",
       {{QStringLiteral("Тексты"), QStringLiteral(" *.txt ; ;*.log;")}},
       QStringLiteral("Тексты (*.txt *.log)")},
      {"no patterns", {{QStringLiteral("Всё"), QString()}}, QStringLiteral("Всё (*)")},
      {"no rows", {}, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QtFilterString(c.filters), c.expected);
  }
}

// 0x00123456 shows the order best, as its three bytes differ: the low byte 0x56 is red, 0x34 green
// and 0x12 blue.
TEST(ColourValues, RedIsTheLowByteBlueTheThird) {
  const struct {
    ColourValue value;
    QColor colour;
  } cases[] = {
      {0x000000FF, QColor(255, 0, 0)},        {0x0000FF00, QColor(0, 255, 0)}, {0x00FF0000, QColor(0, 0, 255)},
      {0x00123456, QColor(0x56, 0x34, 0x12)}, {0x00000000, QColor(0, 0, 0)},   {0x00FFFFFF, QColor(255, 255, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToQColor(c.value), c.colour);
    // These colours are opaque, with an alpha of 255, yet the top byte of the value has to stay
    // zero.
    EXPECT_EQ(FromQColor(c.colour), c.value);
  }
  // Hue 240 at full saturation and value is pure blue. The colour is stored as HSV, so its
  // components must be converted to RGB before they are packed.
  EXPECT_EQ(FromQColor(QColor::fromHsv(240, 255, 255)), 0x00FF0000u);  // any colour model
}

// Reading stops where the dotted numbers stop, and parts not reached stay zero: "6.5-rc2" gives
// build 0, not 2, and "4.19.0+1" ignores the 1. A fourth number is dropped, outer spaces are
// skipped, and text with no leading number gives three zeros.
TEST(ParseKernelVersion, ReadsMajorMinorBuildAndZeroesTheRest) {
  const struct {
    QString release;
    OsVersion version;
  } cases[] = {
      {QStringLiteral("6.1.0-18-amd64"), {6, 1, 0}},
      {QStringLiteral("5.10.123"), {5, 10, 123}},
      {QStringLiteral("6.8.0-45-generic"), {6, 8, 0}},
      {QStringLiteral("4.19.0+1"), {4, 19, 0}},
      {QStringLiteral("6.5-rc2"), {6, 5, 0}},
      {QStringLiteral("6"), {6, 0, 0}},
      {QStringLiteral("5.15.153.1-microsoft-standard-WSL2"), {5, 15, 153}},
      {QStringLiteral(" 6.1.2 "), {6, 1, 2}},
      {QStringLiteral("unknown"), {0, 0, 0}},
      {QString(), {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.release.toStdString());
    const OsVersion v = ParseKernelVersion(c.release);
    EXPECT_EQ(v.major, c.version.major);
    EXPECT_EQ(v.minor, c.version.minor);
    EXPECT_EQ(v.build, c.version.build);
  }
}

TEST(WinVer, JoinsTheThreeNumbersWithDots) {
  EXPECT_EQ(WinVer({6, 1, 0}), QStringLiteral("6.1.0"));
  EXPECT_EQ(WinVer({5, 10, 123}), QStringLiteral("5.10.123"));
  // Empty braces stand for a version of three zeros, and these are still written out rather than
  // left blank.
  EXPECT_EQ(WinVer({}), QStringLiteral("0.0.0"));
}

// Different names may share a type: i686 reports 586 like i586, and arm64 the same as aarch64. An
// unlisted or empty name gives 0.
TEST(ProcessorTypeOf, NamesTheReportsProcessorType) {
  const struct {
    const char* architecture;
    int type;
  } cases[] = {
      {"x86_64", 8664}, {"i386", 386},      {"i486", 486},  {"i586", 586}, {"i686", 586},
      {"arm64", 43620}, {"aarch64", 43620}, {"riscv64", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.architecture);
    EXPECT_EQ(ProcessorTypeOf(QString::fromLatin1(c.architecture)), c.type);
  }
}

}  // namespace
}  // namespace platform
