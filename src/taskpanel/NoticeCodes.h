#pragma once
// The codes of the notices beside the section headers, each stated once.
// A code reads: "1", the section digit, the two-digit page, optionally "_"
// and the two-digit number of the item label that raised it, then "_" and
// two capital letters naming the notice. A section keeps the code of its
// last notice in `NoticeCode`.

#include <QLatin1StringView>
#include <QString>

namespace taskpanel {

// Beside section 3: the reading engine came to the end of the text.
inline constexpr QLatin1StringView EndOfTextNotice{"1302_SR"};
// Beside section 2: a password item of page 2.2 was used with nobody logged in.
inline constexpr QLatin1StringView LogInNeededNotice{"1202_07_UA"};
// Beside section 5: part of the user's saved settings could not be read.
inline constexpr QLatin1StringView SettingsDamagedNotice{"1501_SD"};

// The letters of the notices an item raises beside its own section; the
// section and page of the item complete the code (ItemNoticeCode).
// The mail program did not start for a mail item.
inline constexpr const char* MailFailedLetters = "MF";
// The browser did not start for an item that opens a page of the author's site.
inline constexpr const char* PageFailedLetters = "WF";
// The check for a newer version (page 4.3) could not be made.
inline constexpr const char* UpdateCheckFailedLetters = "UF";

// The code of an item's notice: "1", the section, the two-digit page, "_"
// and the letters.
inline QString ItemNoticeCode(int section, int page, const char* letters) {
  return QStringLiteral("1%1%2_%3").arg(section).arg(page, 2, 10, QLatin1Char('0')).arg(QLatin1StringView(letters));
}

}  // namespace taskpanel
