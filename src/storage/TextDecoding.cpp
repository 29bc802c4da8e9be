/*
 * Chooses between UTF-8 and Windows-1251 and turns bytes into text, keeping no state between
 * calls. DecodeUtf8 judges one sequence at the front of a view, and DetectEncoding steps it
 * through a sample until something does not fit. DecodeText repeats that stepping only after a
 * byte-order mark, which settles on UTF-8 before the bytes behind it are checked. Callers advance
 * by the length of a Valid step alone, since the other kinds report zero.
 */
#include "TextDecoding.h"

#include "Cp1251.h"

namespace storage {
namespace {

// The range of the second byte after a lead byte: narrower than 0x80..0xBF for
// the leads where the plain range would allow overlong forms, surrogates or
// characters above U+10FFFF.
struct LeadRule {
  int length;
  unsigned char secondLow, secondHigh;
  char32_t payloadMask;
};

// Gives false and leaves `rule` unset for 0x80..0xC1 and 0xF5..0xFF, which start no sequence.
bool RuleForLead(unsigned char lead, LeadRule& rule) {
  if (lead >= 0xC2 && lead <= 0xDF)
    rule = {2, 0x80, 0xBF, 0x1F};
  else if (lead == 0xE0)
    rule = {3, 0xA0, 0xBF, 0x0F};
  else if (lead == 0xED)
    rule = {3, 0x80, 0x9F, 0x0F};
  else if (lead >= 0xE1 && lead <= 0xEF)
    rule = {3, 0x80, 0xBF, 0x0F};
  else if (lead == 0xF0)
    rule = {4, 0x90, 0xBF, 0x07};
  else if (lead >= 0xF1 && lead <= 0xF3)
    rule = {4, 0x80, 0xBF, 0x07};
  else if (lead == 0xF4)
    rule = {4, 0x80, 0x8F, 0x07};
  else
    return false;
  return true;
}

}  // namespace

Utf8Step DecodeUtf8(QByteArrayView bytes) {
  if (bytes.isEmpty()) return {Utf8Step::Incomplete, 0, 0};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Utf8Step::Valid, 1, lead};
  LeadRule rule;
  if (!RuleForLead(lead, rule)) return {Utf8Step::Invalid, 0, 0};
  char32_t codePoint = lead & rule.payloadMask;
  for (int i = 1; i < rule.length; ++i) {
    // Reached only when the bytes so far fit, so E0 A0 is Incomplete but E0 80 is Invalid.
    if (i >= bytes.size()) return {Utf8Step::Incomplete, 0, 0};
    const auto next = static_cast<unsigned char>(bytes[i]);
    const unsigned char low = i == 1 ? rule.secondLow : 0x80;
    const unsigned char high = i == 1 ? rule.secondHigh : 0xBF;
    if (next < low || next > high) return {Utf8Step::Invalid, 0, 0};
    // Each later byte adds six bits: D0 96 starts as 0x10 and becomes 0x400 | 0x16 = 0x416.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return {Utf8Step::Valid, rule.length, codePoint};
}

TextEncoding DetectEncoding(QByteArrayView sample, bool wholeText) {
  if (StartsWithUtf8Bom(sample)) return TextEncoding::Utf8;
  qsizetype pos = 0;
  while (pos < sample.size()) {
    const Utf8Step step = DecodeUtf8(sample.sliced(pos));
    if (step.kind == Utf8Step::Invalid) return TextEncoding::Windows1251;
    if (step.kind == Utf8Step::Incomplete) return wholeText ? TextEncoding::Windows1251 : TextEncoding::Utf8;
    pos += step.length;
  }
  return TextEncoding::Utf8;
}

QString DecodeText(QByteArrayView bytes) {
  if (DetectEncoding(bytes, true) == TextEncoding::Windows1251) return Cp1251::Decode(bytes);
  if (!StartsWithUtf8Bom(bytes)) return QString::fromUtf8(bytes);  // valid throughout
  QString text;
  text.reserve(bytes.size());
  qsizetype pos = Utf8BomLength;
  while (pos < bytes.size()) {
    const Utf8Step step = DecodeUtf8(bytes.sliced(pos));
    char32_t c;
    if (step.kind == Utf8Step::Valid) {
      c = step.codePoint;
      pos += step.length;
    } else {
      c = Cp1251::DecodeByte(static_cast<unsigned char>(bytes[pos]));
      // One byte only, so a valid sequence right after the stray byte is still decoded.
      ++pos;
    }
    text.append(QChar::fromUcs4(c));
  }
  return text;
}

qsizetype CharacterCount(QStringView text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The high half of a pair is passed over and its low half counted; a lone surrogate counts as
    // one.
    if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())) ++count;
  }
  return count;
}

}  // namespace storage
