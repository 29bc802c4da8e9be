// Feeds arbitrary bytes to the streaming text reader and checks it against
// itself and against the whole-text rule:
// - the text does not depend on the portion size nor on where refills fall;
// - a text that fits the sample reads exactly as DecodeText decodes it;
// - lines read one by one are the text split at CR LF, LF and CR.
//
// Input: 1 byte sample size, 1 byte portion size, then the text.

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "storage/TextDecoding.h"
#include "storage/TextReader.h"

using namespace storage;

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
  }
}

template <typename Body>
void WithReader(const QByteArray& bytes, qsizetype sample, Body body) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  TextReader reader(buffer, sample);
  body(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const qsizetype sample = 4 + data[0] % 64;
  const qint64 portion = 1 + data[1] % 16;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

  QString all;
  WithReader(bytes, sample, [&](TextReader& reader) {
    all = reader.Read(bytes.size() + 1);
    Require(reader.AtEnd(), "one read takes everything");
  });
  Require(CharacterCount(all) <= bytes.size(), "never more characters than bytes");

  WithReader(bytes, sample, [&](TextReader& reader) {
    QString joined;
    while (!reader.AtEnd()) {
      const QString piece = reader.Read(portion);
      Require(!piece.isEmpty() && CharacterCount(piece) <= portion, "a portion holds 1..n characters");
      joined += piece;
    }
    Require(joined == all, "portions join to the whole text");
  });

  if (bytes.size() <= sample) Require(all == DecodeText(bytes), "a short text reads as DecodeText");

  WithReader(bytes, sample, [&](TextReader& reader) {
    QStringList lines;
    while (std::optional<QString> line = reader.ReadLine()) lines << *line;
    QString expected = all;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (expected.endsWith(QLatin1Char('\n'))) expected.chop(1);
    Require(lines.join(QLatin1Char('\n')) == expected, "lines are the text split at its line endings");
  });
  return 0;
}
