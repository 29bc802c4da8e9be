#include "forms/WordTable.h"

#include <QHash>

namespace forms {

namespace {

// Asks for the memory at `p` ahead of its use: the look-ups of many words go
// to memory together instead of one after another.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

// More words than the captions of a form hold: a font whose table grows past
// it is one a reading shows its text in.
constexpr std::size_t ReadingSize = 4096;

}  // namespace

WordTable::WordTable(std::size_t bound) : bound_(bound), slots_(64) {}

std::size_t WordTable::Probe(QStringView text, std::size_t hash) const {
  const quint32 low = quint32(hash);
  for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
    const Slot& slot = slots_[i];
    if (slot.entry == 0 || (slot.hash == low && entries_[slot.entry - 1].text == text)) return i;
  }
}

ShapedLine::WordPtr WordTable::FindHashed(QStringView text, std::size_t hash) {
  const Slot& slot = slots_[Probe(text, hash)];
  if (slot.entry == 0) return nullptr;
  const ShapedLine::WordPtr& word = entries_[slot.entry - 1].word;
  word->met = true;
  return word;
}

ShapedLine::WordPtr WordTable::Find(QStringView text) { return FindHashed(text, qHash(text)); }

void WordTable::FindAll(const std::vector<QStringView>& texts, std::vector<ShapedLine::WordPtr>& found) {
  // Each step asks for what the next one reads: the places, then the entries
  // at the places, then the entries' texts and words.
  std::vector<std::size_t> hashes(texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    hashes[k] = qHash(texts[k]);
    Prefetch(&slots_[hashes[k] & Mask()]);
  }
  for (const std::size_t hash : hashes)
    if (const Slot& slot = slots_[hash & Mask()]; slot.entry != 0) Prefetch(&entries_[slot.entry - 1]);
  for (const std::size_t hash : hashes) {
    const Slot& slot = slots_[hash & Mask()];
    if (slot.entry == 0 || slot.hash != quint32(hash)) continue;
    const Entry& entry = entries_[slot.entry - 1];
    Prefetch(entry.text.constData());
    Prefetch(entry.word.get());
  }
  found.resize(texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) found[k] = FindHashed(texts[k], hashes[k]);
}

void WordTable::Place(std::size_t entry, std::size_t hash) {
  std::size_t i = hash & Mask();
  while (slots_[i].entry != 0) i = (i + 1) & Mask();
  slots_[i] = {quint32(hash), quint32(entry + 1)};
}

void WordTable::Unplace(std::size_t entry) {
  std::size_t hole = qHash(QStringView(entries_[entry].text)) & Mask();
  while (slots_[hole].entry != entry + 1) hole = (hole + 1) & Mask();
  // The places after the hole move back into it where their search starts
  // at or before it, so that no search stops at the hole short of its word.
  for (std::size_t j = (hole + 1) & Mask(); slots_[j].entry != 0; j = (j + 1) & Mask()) {
    const std::size_t home = slots_[j].hash & Mask();
    if (((j - home) & Mask()) >= ((j - hole) & Mask())) {
      slots_[hole] = slots_[j];
      hole = j;
    }
  }
  slots_[hole] = {};
}

void WordTable::Grow() {
  // At most half the places are taken, so that searches stay short. The low
  // bits of a hash kept with its place find the new place.
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    std::size_t i = slot.hash & Mask();
    while (slots_[i].entry != 0) i = (i + 1) & Mask();
    slots_[i] = slot;
  }
}

void WordTable::Keep(const QString& text, ShapedLine::WordPtr word) {
  const std::size_t hash = qHash(QStringView(text));
  if (entries_.size() < bound_) {
    if (entries_.size() == ReadingSize && bound_ > ReadingSize) {
      // A font a reading shows its text in: the table takes its full room
      // now, so that it is not moved while the reading goes on. The memory
      // of the entries is touched only as they come.
      entries_.reserve(bound_);
      while (slots_.size() < bound_ * 2) Grow();
    }
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back({text, std::move(word)});
    Place(entries_.size() - 1, hash);
    return;
  }
  for (;; hand_ = (hand_ + 1) % entries_.size()) {
    Entry& entry = entries_[hand_];
    if (entry.word->met) {
      entry.word->met = false;
      continue;
    }
    Unplace(hand_);
    entry = {text, std::move(word)};
    Place(hand_, hash);
    hand_ = (hand_ + 1) % entries_.size();
    return;
  }
}

}  // namespace forms
