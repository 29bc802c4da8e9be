#pragma once
// Windows-1251, the single-byte Cyrillic code page of the program's record
// files and of older Russian texts. Our own table, so that the result does not
// depend on which codecs the Qt build happens to carry.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace storage::Cp1251 {

// The character of one byte. 0x98 has no character in this code page and
// decodes as U+FFFD, so a reader sees that something was there.
char32_t DecodeByte(unsigned char byte);

// The byte of one character, or nothing when the code page has none for it.
std::optional<unsigned char> EncodeChar(char32_t character);

QString Decode(QByteArrayView bytes);

// The bytes of a text, or nothing when any character of it has no byte in the
// code page: a text is never written with characters silently replaced.
std::optional<QByteArray> Encode(QStringView text);

}  // namespace storage::Cp1251
