/*
 * Builds, converts, adds and compares tagged values, each keeping its payload in the field its tag
 * selects. AsDouble is the common path for numbers: AsInteger and AsLong round and range-check its
 * result, Add uses it when a date is involved, and operator== uses it when neither side is a
 * string. AsText bypasses it and formats by tag. Failed conversions and sums leave as FileError,
 * and the operands stay unchanged.
 */
#include "Variant.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <limits>

#include "FileError.h"

namespace storage {
namespace {

constexpr double SecondsPerDay = 86400.0;
// 1 January 100 and 31 December 9999: the range of dates the record format
// stands for; a stored value outside it shows as a plain number.
constexpr double FirstDay = -657434.0;
constexpr double LastDay = 2958465.0;
const QDate DayZero(1899, 12, 30);

FileError Overflow(double value) {
  return FileError(ErrOverflow, QStringLiteral("Overflow: %1").arg(value, 0, 'g', 17));
}

qint64 RoundToWhole(double value, qint64 low, qint64 high) {
  const double rounded = std::nearbyint(value);  // default rounding: half to even
  // The check follows the rounding: for a qint16, 32767.4 gives 32767, but 32767.5 becomes 32768
  // and throws. Written as a negation so that NaN, which fails both comparisons, throws too.
  if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high))) throw Overflow(value);
  return static_cast<qint64>(rounded);
}

QString DateText(double days) {
  if (!std::isfinite(days) || days < FirstDay || days > LastDay) return QString::number(days, 'g', 15);
  // Negative days count back from day zero while the fraction still runs
  // forward in the day: -1.25 is 29 December 1899, 6:00.
  double whole = std::trunc(days);
  qint64 seconds = std::llround(std::fabs(days - whole) * SecondsPerDay);
  if (seconds >= qint64(SecondsPerDay)) {  // rounded up into the next day
    // Without the carry 0.999999 would show as midnight of day zero: its 86399.9 seconds round to
    // 86400, so it becomes day 1, 31.12.1899.
    seconds = 0;
    whole += 1;
  }
  const QDate date = DayZero.addDays(static_cast<qint64>(whole));
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
  const QString dateText = date.toString(QStringLiteral("dd.MM.yyyy"));
  const QString timeText = time.toString(QStringLiteral("H:mm:ss"));
  // Tested before the seconds, so that 0 shows as 0:00:00 and not as a date.
  if (whole == 0) return timeText;
  if (seconds == 0) return dateText;
  return dateText + QLatin1Char(' ') + timeText;
}

}  // namespace

// Like the other factories, sets one payload and leaves the rest at their defaults, which Add and
// operator== rely on for empty values.
Variant Variant::Integer(qint16 value) {
  Variant v;
  v.tag_ = Tag::Integer;
  v.integer_ = value;
  return v;
}

Variant Variant::Long(qint32 value) {
  Variant v;
  v.tag_ = Tag::Long;
  v.integer_ = value;
  return v;
}

Variant Variant::Date(double days) {
  Variant v;
  v.tag_ = Tag::Date;
  v.date_ = days;
  return v;
}

Variant Variant::FromTime(const QTime& time) { return Date(time.msecsSinceStartOfDay() / 1000.0 / SecondsPerDay); }

Variant Variant::String(const QString& text) {
  Variant v;
  v.tag_ = Tag::String;
  v.text_ = text;
  return v;
}

double Variant::AsDouble() const {
  switch (tag_) {
    case Tag::Empty: return 0;
    case Tag::Integer:
    case Tag::Long: return integer_;
    case Tag::Date: return date_;
    case Tag::String: break;
  }
  bool ok = false;
  // The C locale takes a point as the decimal mark whatever the system's settings. A blank string
  // throws here, unlike an Empty value, which reads as 0.
  const double value = QLocale::c().toDouble(text_.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) {
    throw FileError(ErrTypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text_));
  }
  return value;
}

qint16 Variant::AsInteger() const {
  return static_cast<qint16>(
      RoundToWhole(AsDouble(), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

qint32 Variant::AsLong() const {
  return static_cast<qint32>(
      RoundToWhole(AsDouble(), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QString Variant::AsText() const {
  switch (tag_) {
    case Tag::Empty: return QString();
    case Tag::Integer:
    case Tag::Long: return QString::number(integer_);
    case Tag::Date: return DateText(date_);
    case Tag::String: return text_;
  }
  return QString();
}

bool Variant::AsFlag() const { return (tag_ == Tag::Integer || tag_ == Tag::Long) && integer_ == 1; }

Variant Variant::Add(const Variant& a, const Variant& b) {
  if (!a.IsNumeric() || !b.IsNumeric()) {
    throw FileError(ErrTypeMismatch, QStringLiteral("Type mismatch: a string cannot be added"));
  }
  // Dates go first because their integer_ is 0 and would drop out of the sum below.
  if (a.tag_ == Tag::Date || b.tag_ == Tag::Date) return Date(a.AsDouble() + b.AsDouble());
  // Added in 64 bits so that the sum cannot overflow before the checks: Integers 32767 + 1 give
  // Long 32768, while Long 1 + Integer 1 stays a Long.
  const qint64 sum = qint64(a.integer_) + qint64(b.integer_);
  const bool wasLong = a.tag_ == Tag::Long || b.tag_ == Tag::Long;
  if (!wasLong && sum >= std::numeric_limits<qint16>::min() && sum <= std::numeric_limits<qint16>::max()) {
    return Integer(static_cast<qint16>(sum));
  }
  if (sum < std::numeric_limits<qint32>::min() || sum > std::numeric_limits<qint32>::max()) {
    throw Overflow(static_cast<double>(sum));
  }
  return Long(static_cast<qint32>(sum));
}

bool operator==(const Variant& a, const Variant& b) {
  using Tag = Variant::Tag;
  if (a.tag_ == Tag::String || b.tag_ == Tag::String) {
    if (a.tag_ != Tag::String && !a.IsEmpty()) return false;
    if (b.tag_ != Tag::String && !b.IsEmpty()) return false;
    return a.text_ == b.text_;  // an empty value holds ""
  }
  // Dates take part as day counts, so Date 1.0 equals Integer 1.
  return a.AsDouble() == b.AsDouble();
}

}  // namespace storage
