#pragma once
// The two-state captions of the items that open and close the text and
// pause and resume its reading, in the dialog and in section 3's inset.

#include <QString>

namespace reading {

inline const QString OpenItem = QStringLiteral("Открыть читаемый файл");
inline const QString CloseItem = QStringLiteral("Закрыть читаемый файл");
inline const QString PauseItem = QStringLiteral("Приостановить чтение");
inline const QString ResumeItem = QStringLiteral("Возобновить чтение");

}  // namespace reading
