#pragma once
// The tagged value of the program's random-access records and of the fields
// that hold what such a record holds: empty, a 16-bit or 32-bit integer, a
// date-time, or a string.
//
// Rules the callers rely on:
// - An empty value compares as 0 with numbers and as "" with strings, and
//   reads as 0 or "".
// - Sums of 16-bit integers that pass the 16-bit range widen to 32 bits
//   (the work-time counts pass 32767 after nine hours); they never wrap.
// - A flag is set only when the value is exactly the integer 1.

#include <QString>
#include <QTime>
#include <QtGlobal>

namespace storage {

class Variant {
 public:
  // The values are the type tags stored in record files.
  enum class Tag : quint16 { Empty = 0, Integer = 2, Long = 3, Date = 7, String = 8 };

  Variant() = default;  // empty
  static Variant Integer(qint16 value);
  static Variant Long(qint32 value);
  // A date-time as days since 30 December 1899, the time of day as the fraction.
  static Variant Date(double days);
  // A time of day with the date part zero.
  static Variant FromTime(const QTime& time);
  static Variant String(const QString& text);

  Tag Type() const { return tag_; }
  bool IsEmpty() const { return tag_ == Tag::Empty; }
  bool IsNumeric() const { return tag_ != Tag::String; }  // empty counts as 0

  // Conversions. A string converts when it holds a number; fractions round
  // half to even. Throw FileError: ErrTypeMismatch for a string that holds no
  // number, ErrOverflow for a value outside the asked range.
  qint16 AsInteger() const;
  qint32 AsLong() const;
  double AsDouble() const;

  // The text the program shows for the value: "" for empty, decimal digits
  // for integers, a date as dd.MM.yyyy and a time as H:mm:ss (a date-time
  // with a zero date part shows the time only, one with a zero time part the
  // date only).
  QString AsText() const;

  // True only for an Integer or Long that holds exactly 1: a flag record that
  // holds 2, a string or nothing reads as not set.
  bool AsFlag() const;

  // The raw payloads, valid for the matching tag.
  qint32 IntegerValue() const { return integer_; }
  double DateValue() const { return date_; }
  const QString& StringValue() const { return text_; }

  // The sum of two numeric values: Integer while the sum fits 16 bits (empty
  // counts as an Integer 0), Long when either is a Long or the sum needs 32
  // bits, Date when either is a Date. Throws FileError ErrOverflow when the
  // sum leaves 32 bits and ErrTypeMismatch for a string.
  static Variant Add(const Variant& a, const Variant& b);

  // Numbers (empty included) compare by value, strings (empty included) by
  // their exact characters; a number never equals a string.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  Tag tag_ = Tag::Empty;
  qint32 integer_ = 0;
  double date_ = 0;
  QString text_;
};

}  // namespace storage
