/*
 * Checks the Windows-1251 conversion both ways, over the whole byte range, on known characters and
 * on text that has no encoding. Decoding gives a character for each byte, while encoding a text
 * gives either all its bytes or no value.
 */
#include "storage/Cp1251.h"

#include <gtest/gtest.h>

namespace storage {
namespace {

TEST(Cp1251, EveryMappedByteRoundTrips) {
  QByteArray all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop. Byte 0x98 is left out, as no character stands for it, so 255 bytes make the trip.
  for (int b = 0; b < 256; ++b) {
    if (b != 0x98) all.append(static_cast<char>(b));
  }
  const QString text = Cp1251::Decode(all);
  ASSERT_EQ(text.size(), all.size());
  const std::optional<QByteArray> back = Cp1251::Encode(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(Cp1251, KnownCharacters) {
  struct Case {
    unsigned char byte;
    char32_t character;
  };
  const Case cases[] = {
      {0x41, U'A'}, {0xC0, U'А'}, {0xDF, U'Я'}, {0xE0, U'а'}, {0xFF, U'я'}, {0xA8, U'Ё'},      {0xB8, U'ё'},
      {0xB9, U'№'}, {0x88, U'€'}, {0x97, U'—'}, {0xAB, U'«'}, {0xBB, U'»'}, {0xA0, U'\u00A0'}, {0x80, U'Ђ'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.byte));
    EXPECT_EQ(Cp1251::DecodeByte(c.byte), c.character);
    EXPECT_EQ(Cp1251::EncodeChar(c.character), c.byte);
  }
  EXPECT_EQ(Cp1251::Encode(QStringLiteral("Привет, мир!")), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!"));
}

// A single character without a byte refuses the whole text: "caf" alone could be encoded, but no
// partial result comes back.
TEST(Cp1251, RefusesWhatItCannotEncode) {
  const char16_t* texts[] = {
      u"caf\u00E9",  // Latin é has no byte
      u"日本",
      u"smile \U0001F600",  // outside the BMP
      u"\uFFFD",            // what 0x98 decodes to is not written back as 0x98
      u"\u0098",
  };
  for (const char16_t* text : texts) {
    EXPECT_FALSE(Cp1251::Encode(QString::fromUtf16(text)).has_value()) << QString::fromUtf16(text).toStdString();
  }
  EXPECT_EQ(Cp1251::DecodeByte(0x98), U'\uFFFD');
}

}  // namespace
}  // namespace storage
