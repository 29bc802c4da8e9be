#pragma once
// How the program tells the encoding of a text it reads: bytes that are valid
// UTF-8 (with or without a byte-order mark) are UTF-8, anything else is
// Windows-1251. A byte-order mark decides for UTF-8 on its own and is never
// part of the text.

#include <QByteArrayView>
#include <QString>

namespace storage {

enum class TextEncoding { Windows1251, Utf8 };

// One step of UTF-8 decoding at the start of `bytes`.
struct Utf8Step {
  enum Kind { Valid, Incomplete, Invalid };
  Kind kind;
  int length;          // bytes taken by a Valid sequence
  char32_t codePoint;  // its character
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// Incomplete means the bytes are a correct start that runs off the end of
// `bytes`; whether that is an error depends on whether more bytes follow.
Utf8Step DecodeUtf8(QByteArrayView bytes);

inline bool StartsWithUtf8Bom(QByteArrayView bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }
inline constexpr qsizetype Utf8BomLength = 3;

// The encoding of a text judged from its leading bytes. When `wholeText` is
// false, `sample` is only the beginning of a longer text, so a multi-byte
// sequence cut off at its end does not count against UTF-8.
TextEncoding DetectEncoding(QByteArrayView sample, bool wholeText);

// The text of a whole byte sequence by the rule above. In UTF-8 text with a
// byte-order mark a byte that does not belong to a valid sequence is taken
// as a Windows-1251 character, so no byte of the input is lost.
QString DecodeText(QByteArrayView bytes);

// Number of characters (Unicode code points) of a text: what the program
// counts and shows, whatever the text's storage width.
qsizetype CharacterCount(QStringView text);

}  // namespace storage
