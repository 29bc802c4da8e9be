#include "storage/TextReader.h"

#include <gtest/gtest.h>
#include <QBuffer>

#include "storage/TextDecoding.h"

namespace storage {
namespace {

QString ReadInPortions(const QByteArray& bytes, qsizetype sampleSize, qint64 portion) {
  QBuffer device;
  device.setData(bytes);
  device.open(QIODevice::ReadOnly);
  TextReader reader(device, sampleSize);
  QString text;
  while (!reader.AtEnd()) {
    const QString piece = reader.Read(portion);
    EXPECT_LE(CharacterCount(piece), portion);
    if (piece.isEmpty()) break;  // guards the loop against a reader that stalls
    text += piece;
  }
  return text;
}

// The decoded text must not depend on how big the portions are nor on where
// the refills of the buffer fall: multi-byte characters straddle them here.
TEST(TextReader, PortionsAndRefillsDoNotChangeTheText) {
  const QByteArray texts[] = {
      QStringLiteral("Съешь же ещё этих мягких французских булок 😀, да выпей чаю.\r\nВторая строка…").toUtf8(),
      QByteArray("\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5\r\n\x98 end"),  // Windows-1251
      QByteArray("\xEF\xBB\xBF\xD0\x96\xE9\xF0\x9F\x98\x80x\xE2\x82"),  // BOM, stray bytes, cut end
      QByteArray("\xEF\xBB\xBF"
                 "ab\xE9\xDF\xBB"),  // BOM and ASCII: a stray byte does not make it Windows-1251
  };
  for (const QByteArray& bytes : texts) {
    const QString expected = DecodeText(bytes);
    // Sample sizes from "tiny" to the real one; the texts are decided from
    // their first bytes, so the sample size does not change the encoding.
    for (qsizetype sample : {qsizetype(4), qsizetype(5), qsizetype(7), qsizetype(16), TextReader::DefaultSampleSize}) {
      for (qint64 portion : {1, 2, 3, 7, 1000}) {
        SCOPED_TRACE(testing::Message() << "sample " << sample << " portion " << portion);
        EXPECT_EQ(ReadInPortions(bytes, sample, portion), expected);
      }
    }
  }
}

// Where the 64 KiB sample ends decides nothing by itself: a character cut by
// the sample's end is completed by what follows, and a damaged byte met only
// after the sample is kept as its Windows-1251 character.
TEST(TextReader, SampleBoundaryCases) {
  const qsizetype sample = TextReader::DefaultSampleSize;
  const QByteArray filler(sample - 1, 'a');
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString tail;  // the text after the filler
  };
  const Case cases[] = {
      {"character cut by the sample's end", filler + QStringLiteral("жизнь").toUtf8(), TextEncoding::Utf8,
       QStringLiteral("жизнь")},
      {"damaged byte after the sample", filler + QStringLiteral("жизнь").toUtf8() + "\xE9x", TextEncoding::Utf8,
       QStringLiteral("жизньйx")},
      // Only ASCII in the sample, then a Windows-1251 text: from its first
      // byte that cannot be UTF-8 on, the rest is Windows-1251, so "Я»"
      // (DF BB, valid UTF-8 on its own) is not misread.
      {"ASCII sample, then Windows-1251", filler + "\xE9\xDF\xBB", TextEncoding::Windows1251, QStringLiteral("йЯ»")},
      // In a text shown to be UTF-8 the same bytes are a stray byte and a
      // UTF-8 character.
      {"UTF-8 sample, then a stray byte", QByteArray(filler).replace(0, 2, "\xC3\xA9") + "\xE9\xDF\xBB",
       TextEncoding::Utf8, QString::fromUtf16(u"й\u07FB")},
      {"text as long as the sample, ending cut", filler + "\xD0", TextEncoding::Windows1251, QStringLiteral("Р")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QBuffer device;
    device.setData(c.bytes);
    device.open(QIODevice::ReadOnly);
    TextReader reader(device);
    // The first sample - 1 bytes hold nothing but the filler.
    const QString head = reader.Read(CharacterCount(DecodeText(QByteArrayView(c.bytes).first(sample - 1))));
    EXPECT_TRUE(head.endsWith(QString(10, u'a')));
    EXPECT_EQ(reader.Read(100), c.tail);
    EXPECT_EQ(reader.Encoding(), c.encoding);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(TextReader, ReadsPortionByPortionWithoutLoadingTheWholeFile) {
  QByteArray bytes(8 * 1024 * 1024, 'x');
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  TextReader reader(device);
  EXPECT_EQ(reader.Read(10), QStringLiteral("xxxxxxxxxx"));
  EXPECT_LE(device.pos(), 2 * TextReader::DefaultSampleSize);
}

TEST(TextReader, LinesEndInCrLfLfOrCr) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"every ending",
       "a\r\nb\nc\rd",
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
      {"empty lines", "\r\n\r\n", {QStringLiteral(""), QStringLiteral("")}},
      {"last line without ending", "one\r\nlast", {QStringLiteral("one"), QStringLiteral("last")}},
      {"CR LF split across refills", "abc\r\nd", {QStringLiteral("abc"), QStringLiteral("d")}},
      {"LF CR is two endings", "a\n\rb", {QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QBuffer device;
    device.setData(c.bytes);
    device.open(QIODevice::ReadOnly);
    TextReader reader(device, 4);  // refills every four bytes
    QStringList lines;
    while (std::optional<QString> line = reader.ReadLine()) lines << *line;
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(TextReader, ReadsNothingForACountOfZeroOrLess) {
  QByteArray bytes("abc");
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  TextReader reader(device);
  EXPECT_EQ(reader.Read(0), QString());
  EXPECT_EQ(reader.Read(-5), QString());
  EXPECT_EQ(reader.Read(2), QStringLiteral("ab"));
  EXPECT_EQ(reader.Read(5), QStringLiteral("c"));
  EXPECT_EQ(reader.Read(5), QString());
}

}  // namespace
}  // namespace storage
