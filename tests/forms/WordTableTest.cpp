// The shaped words kept per font: found by their text, bounded, and the
// words a reading keeps meeting stay while new ones take the place of those
// not met.

#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "forms/WordTable.h"

namespace formstest {
namespace {

using forms::ShapedLine;

ShapedLine::WordPtr NewWord() { return std::make_shared<ShapedLine::Word>(); }

QString TextOf(int n) { return QStringLiteral(" слово%1").arg(n); }

TEST(WordTable, KeepsAtMostItsBoundAndFindsEachWordItKeeps) {
  // Ever new words, many times the bound: at every bound the table holds
  // just that many words, and each text it finds gives the word last kept
  // for it. Small bounds make the table's places wrap and move often; the
  // largest takes its whole room at once on the way.
  for (const std::size_t bound : {1u, 7u, 64u, 1000u, 5000u}) {
    SCOPED_TRACE(bound);
    forms::WordTable table(bound);
    QHash<QString, ShapedLine::WordPtr> kept;
    const int words = int(bound) * 20 + 50;
    for (int n = 0; n < words; ++n) {
      const QString text = TextOf(n);
      ASSERT_EQ(table.Find(text), nullptr);
      kept.insert(text, NewWord());
      table.Keep(text, kept.value(text));
    }
    EXPECT_EQ(table.Size(), bound);
    std::size_t found = 0;
    for (int n = 0; n < words; ++n) {
      const ShapedLine::WordPtr word = table.Find(TextOf(n));
      if (!word) continue;
      ++found;
      EXPECT_EQ(word, kept.value(TextOf(n))) << TextOf(n).toStdString();
    }
    EXPECT_EQ(found, bound);
  }
}

TEST(WordTable, TheWordsMetAgainStayAndThoseNotMetGiveWay) {
  // A reading meets its common words on every tick and new ones among
  // them: past the bound the new words take the places of words not met
  // since, and the common ones stay, however long the reading.
  constexpr std::size_t Bound = 200;
  forms::WordTable table(Bound);
  std::vector<QString> common;
  for (int n = 0; n < 50; ++n) {
    common.push_back(QStringLiteral(" частое%1").arg(n));
    table.Keep(common.back(), NewWord());
  }
  for (int n = 0; n < 5000; ++n) {
    if (n % 20 == 0) {
      for (const QString& text : common) ASSERT_NE(table.Find(text), nullptr) << n << text.toStdString();
    }
    table.Keep(TextOf(n), NewWord());
  }
  EXPECT_EQ(table.Size(), Bound);
  // The newest words are kept; those of long ago are gone.
  EXPECT_NE(table.Find(TextOf(4999)), nullptr);
  EXPECT_EQ(table.Find(TextOf(0)), nullptr);
}

TEST(WordTable, FindingManyAtOnceFindsWhatFindingOneByOneDoes) {
  forms::WordTable table(500);
  for (int n = 0; n < 700; ++n) table.Keep(TextOf(n), NewWord());
  std::vector<QString> texts;
  for (int n = 0; n < 800; n += 3) texts.push_back(TextOf(n));
  texts.push_back(QString());
  std::vector<QStringView> views(texts.begin(), texts.end());
  std::vector<ShapedLine::WordPtr> found;
  table.FindAll(views, found);
  ASSERT_EQ(found.size(), texts.size());
  int kept = 0;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_EQ(found[k], table.Find(texts[k])) << texts[k].toStdString();
    kept += found[k] != nullptr;
  }
  EXPECT_GT(kept, 0);
  EXPECT_EQ(found.back(), nullptr);
}

}  // namespace
}  // namespace formstest
