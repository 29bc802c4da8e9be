#pragma once
// The shaped words kept for one font, found by their text. A reading tick
// looks up the hundreds of words of its window at once: the table is laid
// out so that those look-ups can overlap in memory (a table of places, each
// with its word's hash, over the words in the order they were kept), and a
// look-up compares the text of a word only where the hashes agree.
//
// Bounded: past the bound a clock hand goes round the words in the order
// they were kept; a word met since the hand last passed it is passed again,
// the first one not met gives way to the new word. So each new word costs a
// step or two, and the words a reading keeps meeting stay.

#include <QString>
#include <vector>

#include "forms/ShapedWords.h"

namespace forms {

class WordTable {
 public:
  explicit WordTable(std::size_t bound);

  // The word kept for `text`, null if there is none; a word found counts
  // as met.
  ShapedLine::WordPtr Find(QStringView text);
  // The same for each of `texts`, into `found`.
  void FindAll(const std::vector<QStringView>& texts, std::vector<ShapedLine::WordPtr>& found);
  // Keeps `word` for `text`, which is not kept yet and owns its characters.
  void Keep(const QString& text, ShapedLine::WordPtr word);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    QString text;
    ShapedLine::WordPtr word;
  };
  // A place of the table: the low bits of its word's hash, and the word's
  // place among the entries plus one (0: a free place).
  struct Slot {
    quint32 hash = 0;
    quint32 entry = 0;
  };

  std::size_t Mask() const { return slots_.size() - 1; }
  // The place of `text`, or the free place where it would go.
  std::size_t Probe(QStringView text, std::size_t hash) const;
  ShapedLine::WordPtr FindHashed(QStringView text, std::size_t hash);
  void Place(std::size_t entry, std::size_t hash);
  void Unplace(std::size_t entry);
  void Grow();

  std::size_t bound_;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
  std::size_t hand_ = 0;
};

}  // namespace forms
