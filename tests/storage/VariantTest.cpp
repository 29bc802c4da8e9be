/*
 * Pins down the arithmetic, comparison, conversion and display rules of Variant, mostly with
 * tables of values and expected results. Type and value are checked separately where widening
 * matters, because equal numbers may carry different tags. Refusals are read as error numbers
 * through ErrorNumberOf, where 0 means that nothing was raised.
 */
#include "storage/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include "StorageTestFiles.h"

#include "storage/FileError.h"

namespace storage {
namespace {

using Tag = Variant::Tag;

using storage_test::ErrorNumberOf;

TEST(VariantAdd, WidensInsteadOfWrapping) {
  struct Case {
    const char* name;
    Variant a, b;
    Tag tag;
    double value;
  };
  // A sum of Integers becomes a Long only when it leaves the 16-bit range, as 32767 + 1 does. The
  // way back does not exist: 40000 - 39999 is 1 and still a Long.
  const Case cases[] = {
      {"small sum stays 16-bit", Variant::Integer(100), Variant::Integer(1), Tag::Integer, 101},
      {"32767 + 1 widens", Variant::Integer(32767), Variant::Integer(1), Tag::Long, 32768},
      {"-32768 - 1 widens", Variant::Integer(-32768), Variant::Integer(-1), Tag::Long, -32769},
      {"empty counts as Integer 0", Variant(), Variant::Integer(1), Tag::Integer, 1},
      {"empty + empty", Variant(), Variant(), Tag::Integer, 0},
      {"a Long stays Long", Variant::Long(5), Variant::Integer(1), Tag::Long, 6},
      {"a Long back in range stays Long", Variant::Long(40000), Variant::Long(-39999), Tag::Long, 1},
      {"Date moves by days", Variant::Date(1.5), Variant::Integer(1), Tag::Date, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Variant sum = Variant::Add(c.a, c.b);
    EXPECT_EQ(sum.Type(), c.tag);
    // Exact comparison of doubles works here because each expected value, 2.5 included, has an
    // exact binary form.
    EXPECT_EQ(sum.AsDouble(), c.value);
  }
}

TEST(VariantAdd, RefusesWhatItCannotHold) {
  // A Long is the widest whole number a sum reaches: one past its maximum is an overflow, not a
  // Date or a wrapped value.
  EXPECT_EQ(ErrorNumberOf([] { Variant::Add(Variant::Long(std::numeric_limits<qint32>::max()), Variant::Integer(1)); }),
            ErrOverflow);
  // Adding does not parse text, even though AsInteger accepts a string of digits.
  EXPECT_EQ(ErrorNumberOf([] { Variant::Add(Variant::String(QStringLiteral("1")), Variant::Integer(1)); }),
            ErrTypeMismatch);
}

// Equality is not transitive: an empty value equals both 0 and the empty string, yet a number and
// a string are never equal. Code that groups or looks up values by equality cannot rely on it.
TEST(VariantCompare, EmptyIsZeroAndEmptyText) {
  struct Case {
    const char* name;
    Variant a, b;
    bool equal;
  };
  const Case cases[] = {
      {"empty = 0", Variant(), Variant::Integer(0), true},
      {"empty = \"\"", Variant(), Variant::String(QString()), true},
      {"empty = empty", Variant(), Variant(), true},
      {"empty = Date 0", Variant(), Variant::Date(0), true},
      {"empty != 1", Variant(), Variant::Integer(1), false},
      {"empty != \"a\"", Variant(), Variant::String(QStringLiteral("a")), false},
      {"Integer 1 = Long 1", Variant::Integer(1), Variant::Long(1), true},
      {"a number never equals a string", Variant::Integer(1), Variant::String(QStringLiteral("1")), false},
      {"letter case counts", Variant::String(QStringLiteral("Пароль")), Variant::String(QStringLiteral("пароль")),
       false},
      {"same text", Variant::String(QStringLiteral("Пароль")), Variant::String(QStringLiteral("Пароль")), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    // Swapping the sides must not matter, whichever of the two is empty.
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST(VariantFlag, SetOnlyByTheIntegerOne) {
  struct Case {
    Variant value;
    bool flag;
  };
  // A Long 1 sets the flag too, but a Date or a string holding 1 does not, nor does another
  // nonzero number such as -1.
  const Case cases[] = {
      {Variant::Integer(1), true},
      {Variant::Long(1), true},
      {Variant::Integer(0), false},
      {Variant::Integer(2), false},
      {Variant::Integer(-1), false},
      {Variant(), false},
      {Variant::String(QStringLiteral("1")), false},
      {Variant::Date(1.0), false},
  };
  for (const Case& c : cases) {
    // The tag is part of the trace because Integer 1, Long 1 and the string "1" show the same
    // text.
    SCOPED_TRACE(c.value.AsText().toStdString() + " tag " + std::to_string(int(c.value.Type())));
    EXPECT_EQ(c.value.AsFlag(), c.flag);
  }
}

TEST(VariantConvert, IntegerFromEachKind) {
  struct Case {
    const char* name;
    Variant value;
    std::optional<qint16> integer;  // nothing: the error below
    int error;
  };
  const Case cases[] = {
      {"empty", Variant(), 0, 0},
      {"page number", Variant::Integer(3), 3, 0},
      {"digits", Variant::String(QStringLiteral(" 4 ")), 4, 0},
      {"half rounds to even (down)", Variant::String(QStringLiteral("2.5")), 2, 0},
      {"half rounds to even (up)", Variant::String(QStringLiteral("3.5")), 4, 0},
      {"Long in range", Variant::Long(-32768), -32768, 0},
      {"Long out of range", Variant::Long(40000), std::nullopt, ErrOverflow},
      {"text", Variant::String(QStringLiteral("abc")), std::nullopt, ErrTypeMismatch},
      {"blank text", Variant::String(QString()), std::nullopt, ErrTypeMismatch},
      {"NaN date", Variant::Date(std::nan("")), std::nullopt, ErrOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This asks whether a number is expected at all; the expected 0 of the empty value still takes
    // this branch.
    if (c.integer) {
      EXPECT_EQ(c.value.AsInteger(), *c.integer);
    } else {
      EXPECT_EQ(ErrorNumberOf([&] { c.value.AsInteger(); }), c.error);
    }
  }
}

TEST(VariantText, WhatTheProgramShows) {
  struct Case {
    Variant value;
    const char* text;
  };
  // Day 0 is 30.12.1899. Whole days show no time, and a time of day shows no date. For negative
  // values the fraction still counts forward from midnight: -1.25 is day -1, 29.12.1899, plus a
  // quarter of a day, 6:00:00.
  const Case cases[] = {
      {Variant(), ""},
      {Variant::Integer(-5), "-5"},
      {Variant::Long(32768), "32768"},
      {Variant::String(QStringLiteral("Ёж")), "Ёж"},
      {Variant::FromTime(QTime(14, 5, 7)), "14:05:07"},
      {Variant::FromTime(QTime(9, 0, 0)), "9:00:00"},
      {Variant::Date(38607), "12.09.2005"},
      {Variant::Date(38607.5), "12.09.2005 12:00:00"},
      {Variant::Date(-1.25), "29.12.1899 6:00:00"},
      {Variant::Date(1.0 - 0.1 / 86400), "31.12.1899"},  // rounds up into the next day
      {Variant::Date(1e300), "1e+300"},                  // no calendar date: shown as a number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.AsText(), QString::fromUtf8(c.text));
  }
  // NaN has no fixed wording here; it only has to show something.
  EXPECT_FALSE(Variant::Date(std::nan("")).AsText().isEmpty());
}

}  // namespace
}  // namespace storage
