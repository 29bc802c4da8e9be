// The reading clocks: one for the open text and one for all texts of the
// run, one second per tick of LocalTimeTimer and TotalTimeTimer, which run
// and stop together with ReadTimer. The rows of page 3.4 and of section 3's
// inset that show a time follow every tick.

#include <limits>

#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace reading {

namespace {

// One second more; a full minute count stays at its last minute.
void AddSecond(qint32& minutes, int& seconds) {
  if (++seconds < 60) return;
  seconds = 0;
  if (minutes < std::numeric_limits<qint32>::max()) ++minutes;
}

void ShowTime(forms::Label& row, const QString& prefix, qint32 minutes, int seconds) {
  if (row.Caption().startsWith(prefix)) row.SetCaption(prefix + TimeText(minutes, seconds));
}

}  // namespace

QString TimeText(qint32 minutes, int seconds) {
  return QString::number(minutes) + QStringLiteral(" м ") + QString::number(seconds) + QStringLiteral(" с");
}

void Reading::LocalTimeTimer_Timer() {
  AddSecond(TextReadMinutes, TextReadSeconds);
  ShowTime(form.Label16, QStringLiteral("Время затраченное на чтение в этом тексте  >  "), TextReadMinutes,
           TextReadSeconds);
  ShowTime(form.Label20, QStringLiteral("Время в тексте  >  "), TextReadMinutes, TextReadSeconds);
}

void Reading::TotalTimeTimer_Timer() {
  AddSecond(TotalReadMinutes, TotalReadSeconds);
  ShowTime(form.Label18, QStringLiteral("Время затраченное на чтение всего  >  "), TotalReadMinutes, TotalReadSeconds);
  ShowTime(form.Label32, QStringLiteral("Время всего  >  "), TotalReadMinutes, TotalReadSeconds);
}

}  // namespace reading
