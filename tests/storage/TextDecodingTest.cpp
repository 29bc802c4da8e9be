/*
 * Checks how raw bytes become text: valid UTF-8 is taken as such, and other input is read as
 * Windows-1251 unless a byte-order mark settles it. DetectEncoding names the encoding and
 * DecodeText gives the text, so the table runs both on the same bytes. Character counting is
 * checked apart from decoding.
 */
#include "storage/TextDecoding.h"

#include <gtest/gtest.h>

namespace storage {
namespace {

TEST(TextDecoding, Utf8WhenValidElseWindows1251) {
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString text;
  };
  const Case cases[] = {
      {"plain ASCII", "Hello\r\n", TextEncoding::Utf8, QStringLiteral("Hello\r\n")},
      {"UTF-8 Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8", TextEncoding::Utf8, QStringLiteral("При")},
      {"UTF-8 four-byte", "a\xF0\x9F\x98\x80", TextEncoding::Utf8, QStringLiteral("a\U0001F600")},
      {"BOM is stripped", "\xEF\xBB\xBF\xD0\x96", TextEncoding::Utf8, QStringLiteral("Ж")},
      {"BOM alone", "\xEF\xBB\xBF", TextEncoding::Utf8, QString()},
      {"Windows-1251 Cyrillic", "\xCF\xF0\xE8\xE2\xE5\xF2", TextEncoding::Windows1251, QStringLiteral("Привет")},
      {"overlong NUL is not UTF-8", "\xC0\x80", TextEncoding::Windows1251, QStringLiteral("АЂ")},
      {"encoded surrogate is not UTF-8", "\xED\xA0\x80", TextEncoding::Windows1251, QStringLiteral("н\u00A0Ђ")},
      {"above U+10FFFF is not UTF-8", "\xF4\x90\x80\x80", TextEncoding::Windows1251, QStringLiteral("фђЂЂ")},
      {"sequence cut at the end of the text", "ab\xD0", TextEncoding::Windows1251, QStringLiteral("abР")},
      // A byte-order mark decides for UTF-8; a stray byte after it is kept as
      // its Windows-1251 character instead of being dropped or replaced.
      {"BOM, then a stray byte", "\xEF\xBB\xBF\xD0\x96\xE9!", TextEncoding::Utf8, QStringLiteral("Жй!")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // True says that the bytes are the entire text, so a sequence left open at the end counts as
    // invalid.
    EXPECT_EQ(DetectEncoding(c.bytes, true), c.encoding);
    EXPECT_EQ(DecodeText(c.bytes), c.text);
  }
}

// The same bytes get two answers: with false more may follow, so E2 80 can still become a
// character; with true nothing can complete it.
TEST(TextDecoding, SampleCutInsideASequenceStillCountsAsUtf8) {
  const QByteArray cut("abc\xE2\x80");  // the start of "…" cut by the sample's end
  EXPECT_EQ(DetectEncoding(cut, false), TextEncoding::Utf8);
  EXPECT_EQ(DetectEncoding(cut, true), TextEncoding::Windows1251);
  EXPECT_EQ(DetectEncoding(QByteArray("abc\xE2\x28"), false), TextEncoding::Windows1251);  // wrong, not cut
}

TEST(TextDecoding, CountsCharactersNotStorageUnits) {
  // U+1F600 takes two UTF-16 units, so this string has a size of 4 but 3 characters.
  EXPECT_EQ(CharacterCount(QStringLiteral("a\U0001F600б")), 3);
  EXPECT_EQ(CharacterCount(QStringLiteral("Ёж")), 2);
}

}  // namespace
}  // namespace storage
